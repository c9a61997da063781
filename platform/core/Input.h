#pragma once

#include "platform/core/MathTypes.h"

#include <deque>
#include <utility>
#include <vector>

namespace Platform {

enum class Key {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    LeftControl,
    RightControl,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class PointerPhase { Down, Move, Up };

// One finger or mouse button event, in pixels with (0, 0) at the bottom-left of the screen.
struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position{0, 0};
};

// Keyboard and pointer state of the current frame. Windows and tests feed the same queue, so an
// injected press travels the path a finger takes.
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // The pointer events that arrived for this frame, in order.
    static const std::vector<PointerEvent>& PointerEvents();
    // The key presses (true) and releases (false) that arrived for this frame, in order.
    static const std::vector<std::pair<Key, bool>>& KeyEvents();
    static Vector2 ScreenSize();

    static void QueueKey(Key key, bool down);
    static void QueuePointer(const PointerEvent& event);
    static void SetScreenSize(Vector2 pixels);
};

struct InputState {
    bool held[static_cast<int>(Key::Count)] = {};
    bool down[static_cast<int>(Key::Count)] = {};
    bool up[static_cast<int>(Key::Count)] = {};
    std::deque<std::pair<Key, bool>> keyQueue;
    std::deque<PointerEvent> pointerQueue;
    std::vector<PointerEvent> pointerEvents;
    std::vector<std::pair<Key, bool>> keyEvents;
    Vector2 screenSize{540, 960};

    // Moves the queued events into this frame's state.
    void BeginFrame();
    static InputState* current;
};

} // namespace Platform
