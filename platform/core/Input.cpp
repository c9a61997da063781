#include "platform/core/Input.h"

namespace Platform {

InputState* InputState::current = nullptr;

namespace {
InputState& State() {
    static InputState fallback;
    return InputState::current ? *InputState::current : fallback;
}
int Index(Key key) {
    return static_cast<int>(key);
}
} // namespace

void InputState::BeginFrame() {
    for (int i = 0; i < static_cast<int>(Key::Count); ++i)
        down[i] = up[i] = false;
    keyEvents.assign(keyQueue.begin(), keyQueue.end());
    while (!keyQueue.empty()) {
        auto [key, isDown] = keyQueue.front();
        keyQueue.pop_front();
        const int i = Index(key);
        if (isDown && !held[i]) down[i] = true;
        if (!isDown && held[i]) up[i] = true;
        held[i] = isDown;
    }
    pointerEvents.assign(pointerQueue.begin(), pointerQueue.end());
    pointerQueue.clear();
}

bool Input::GetKey(Key key) {
    // A key pressed and let go within one frame (a quick chord, a slow frame) is held for that
    // frame, so Ctrl+R typed in one go still sees Ctrl.
    return State().held[Index(key)] || State().down[Index(key)];
}
bool Input::GetKeyDown(Key key) {
    return State().down[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    return State().up[Index(key)];
}
const std::vector<PointerEvent>& Input::PointerEvents() {
    return State().pointerEvents;
}
const std::vector<std::pair<Key, bool>>& Input::KeyEvents() {
    return State().keyEvents;
}
Vector2 Input::ScreenSize() {
    return State().screenSize;
}
void Input::QueueKey(Key key, bool down) {
    State().keyQueue.emplace_back(key, down);
}
void Input::QueuePointer(const PointerEvent& event) {
    State().pointerQueue.push_back(event);
}
void Input::SetScreenSize(Vector2 pixels) {
    State().screenSize = pixels;
}

} // namespace Platform
