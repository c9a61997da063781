/*
 * Turns a press into a screen side, stores it as the latest one and tells the subscribers.
 */
#include "fighters/input/InputHandler.h"

#include "platform/core/Input.h"
#include "platform/render/Camera.h"

namespace Brakka {

float InputHandler::ScreenWidth() {
    if (const Platform::Camera* camera = Platform::Camera::Main())
        return static_cast<float>(camera->PixelWidth());
    return Platform::Input::ScreenSize().x;
}

void InputHandler::OnPointerDown(Platform::PointerEventData& event) {
    // The switch is checked here and not in HandlePress, so a direct call to that one works while
    // input is off.
    if (_isActive) HandlePress(event.position);
}

void InputHandler::HandlePress(const Platform::Vector2& position) {
    const InputArea area = AreaAt(position.x, ScreenWidth());
    // Stored before the event is raised, so subscribers that read the latest press see this one.
    _lastInput = area;
    _lastDownPosition = {position.x, position.y, 0};
    _onInputDown.Raise(area);
}

void InputHandler::ResetState() {
    _lastInput = InputArea::None;
    _lastDownPosition = {0, 0, 0};
    _isActive = true;
}

} // namespace Brakka
