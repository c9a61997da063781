#pragma once

#include <map>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Platform {

struct WindowOptions {
    std::string title = "Brakka";
    int width = 540; // portrait, like a phone
    int height = 960;
    bool resizable = true;
    bool hidden = false; // for tests and screenshots on a display nobody looks at
    bool vsync = true;
    // Draws with SDL's offscreen driver (EGL, Mesa's software rasteriser without a display):
    // nothing is shown and no events arrive, but frames can be read back.
    bool offscreen = false;
};

// An SDL window with an OpenGL 3.3 core context. Its events become the engine's input: the
// mouse (pointer 0) and each finger (pointers 1, 2, ... in order of touching) as pointer
// presses, moves and releases in drawable pixels from the bottom-left, and the keyboard.
class Window {
public:
    // Opens the window and makes its context current; null with the reason in error otherwise.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    // Like Open, but a failure prints one line naming what could not be created, with a hint
    // to run with --headless, and exits with code 1.
    static std::unique_ptr<Window> OpenOrExit(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Moves SDL's pending events into the input queue; false once the window was closed.
    bool PumpEvents();
    bool CloseRequested() const { return _closeRequested; }
    void Swap();
    int DrawableWidth() const;
    int DrawableHeight() const;
    void SetTitle(const std::string& title);

private:
    Window() = default;
    void Handle(const SDL_Event& event);
    void UpdateScreenSize();
    int FingerPointer(long long fingerId, bool allocate);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _closeRequested = false;
    bool _mouseDown = false;
    std::map<long long, int> _fingers; // SDL finger id -> pointer id
};

} // namespace Platform
