/*
 * Opens an SDL window with an OpenGL context and translates SDL's events into the engine's input
 * queue. Open sets hints and attributes, creates the window and then the context, and publishes
 * the drawable size. After that, PumpEvents drains SDL's queue through Handle, which converts
 * positions to drawable pixels from the bottom-left and assigns pointer numbers. The close flag,
 * the mouse button state and the finger table carry over from one event to the next.
 */
#include "platform/render/Window.h"

#include "platform/core/Input.h"
#include "platform/render/GlApi.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Platform {

namespace {

// Works on scancodes, which name physical key positions, so the result does not depend on the
// keyboard layout. The range cases map by offset and need Key to list A to Z, Digit1 to Digit9 and
// F1 to F12 without gaps, in SDL's order. For example, SDL_SCANCODE_C is two past A and becomes
// the Key two past Key::A.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
    // SDL places 0 after 9, so it cannot share the offset used for 1 to 9.
    case SDL_SCANCODE_0:
        return Key::Digit0;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
        return Key::Return;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightControl;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    case SDL_SCANCODE_LEFT:
        return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return Key::RightArrow;
    case SDL_SCANCODE_UP:
        return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
        return Key::DownArrow;
    default:
        return Key::Unknown;
    }
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // Fingers arrive as touch events; the mouse copies SDL makes of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite copies are turned off too, or a mouse click would arrive both as pointer 0 and
    // as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL chooses its video driver during initialisation, so this hint must be set before
    // SDL_InitSubSystem.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: no video device (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Without a display SDL falls back to drawing offscreen; a window someone should see would
    // then play where nobody can see it.
    if (!options.offscreen && !options.hidden && std::string(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // No Window exists yet whose destructor would do this, so the subsystems are released by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "cannot open a window: no display";
        return nullptr;
    }
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before both. Embedded builds ask for OpenGL ES 3.0, others for 3.3 core.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GlApi::kEmbedded ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        GlApi::kEmbedded ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    // From here on the Window owns the initialised subsystems: each early return below destroys
    // it, and its destructor releases what had been created so far. The constructor is private, so
    // std::make_unique could not call it.
    std::unique_ptr<Window> window(new Window());
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->_window) {
        error = std::string("cannot create the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        error = std::string("cannot create an OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    // The version is ten times the major number plus the minor: 32 is below 33 and is reported as
    // 3.2. The check comes after context creation, which also made the context current.
    if (const int version = GlApi::ContextVersion(); version < (GlApi::kEmbedded ? 30 : 33)) {
        error = "cannot create an OpenGL 3.3 core context (the driver offers only " +
                std::to_string(version / 10) + "." + std::to_string(version % 10) + ")";
        return nullptr;
    }
    // The swap interval belongs to the current context, so it can only be set once that exists.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Passes on the starting size now instead of waiting for a size event.
    window->UpdateScreenSize();
    return window;
}

std::unique_ptr<Window> Window::OpenOrExit(const WindowOptions& options) {
    std::string error;
    auto window = Open(options, error);
    if (!window) {
        std::fprintf(stderr, "brakka: %s; run with --headless to play without a window\n", error.c_str());
        std::exit(1);
    }
    return window;
}

// Also runs on a half-opened window, hence the null checks. The context goes before the window it
// draws to, and both go before the video subsystem shuts down.
Window::~Window() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // SDL keeps some state (its D-Bus connection) until everything is shut down.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return h;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

// Uses drawable pixels, the same unit as the pointer positions Handle queues; on a high-density
// display these differ from the window size.
void Window::UpdateScreenSize() {
    Input::SetScreenSize(Vector2(static_cast<float>(DrawableWidth()), static_cast<float>(DrawableHeight())));
}

// Returns the pointer number of a finger, or -1 for an unknown one when allocate is false. Numbers
// are reused after release: with fingers 1 and 2 down, lifting the first frees 1, and the next
// finger to land gets 1 while the other stays 2.
int Window::FingerPointer(long long fingerId, bool allocate) {
    auto it = _fingers.find(fingerId);
    if (it != _fingers.end()) return it->second;
    if (!allocate) return -1;
    // The lowest pointer number no finger holds, so a second finger is always pointer 2.
    int id = 1;
    while (std::any_of(_fingers.begin(), _fingers.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    _fingers[fingerId] = id;
    return id;
}

// The close flag is not cleared again, so once a close has been seen every later call returns
// false too, after still draining the queue.
bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
    return !_closeRequested;
}

void Window::Handle(const SDL_Event& event) {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    const float w = static_cast<float>(DrawableWidth()), h = static_cast<float>(DrawableHeight());
    // Window coordinates run from the top-left; ours from the bottom-left, in drawable pixels.
    auto fromWindow = [&](float x, float y) {
        // In a 540 by 960 window with a 1080 by 1920 drawable, a click at (100, 200) becomes (200,
        // 1520).
        return Vector2(x * w / static_cast<float>(windowW), h - y * h / static_cast<float>(windowH));
    };
    switch (event.type) {
    case SDL_QUIT:
        _closeRequested = true;
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) _closeRequested = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Holding a key makes the system send repeated key-down events; only the real press and
        // release are passed on.
        if (event.key.repeat) break;
        if (Key key = KeyOf(event.key.keysym.scancode); key != Key::Unknown) {
            Input::QueueKey(key, event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        _mouseDown = down;
        Input::QueuePointer(
            {0, down ? PointerPhase::Down : PointerPhase::Up,
             fromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
        break;
    }
    case SDL_MOUSEMOTION:
        // Movement counts only as a drag: with the left button up, no Move is queued for pointer
        // 0.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) break;
        Input::QueuePointer(
            {0, PointerPhase::Move,
             fromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        const Vector2 position(event.tfinger.x * w, h - event.tfinger.y * h);
        // Only a touch-down may claim a number. A move or lift from a finger that is not in the
        // table yields -1 and is dropped.
        const int id =
            FingerPointer(static_cast<long long>(event.tfinger.fingerId), event.type == SDL_FINGERDOWN);
        if (id < 0) break;
        const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
        Input::QueuePointer({id, phase, position});
        // The number is freed only after the Up has been queued under it.
        if (phase == PointerPhase::Up) _fingers.erase(static_cast<long long>(event.tfinger.fingerId));
        break;
    }
    default:
        break;
    }
}

} // namespace Platform
