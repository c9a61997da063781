#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/PointerEvents.h"

namespace Brakka {

// The screen-wide touch area: each press becomes a side of the screen and is broadcast. Its state
// is static, one copy for the game. The element must cover the whole game screen and sit behind
// every other element, so that it receives the presses nothing else took.
class InputHandler : public Platform::Component, public Platform::IPointerDownHandler {
public:
    enum class InputArea { None = 0, Left = 1, Right = 2 };

    static Platform::Event<InputArea>& OnInputDown() { return _onInputDown; }
    static InputArea LastInput() { return _lastInput; }
    static Platform::Vector3 LastDownPosition() { return _lastDownPosition; }
    static bool IsActive() { return _isActive; }
    static void SetIsActive(bool active) { _isActive = active; }

    // The side of a press at screen x: left of the middle is Left, the middle itself is Right.
    static InputArea AreaAt(float x, float screenWidth) {
        return x < screenWidth * 0.5f ? InputArea::Left : InputArea::Right;
    }
    // Handles a press at this screen position, as a press on the element would.
    static void HandlePress(const Platform::Vector2& position);
    // Forgets the latest press (a new engine, or a test). Subscribers stay.
    static void ResetState();

    void OnPointerDown(Platform::PointerEventData& event) override;

private:
    static float ScreenWidth();

    static inline Platform::Event<InputArea> _onInputDown;
    static inline InputArea _lastInput = InputArea::None;
    static inline Platform::Vector3 _lastDownPosition{0, 0, 0};
    static inline bool _isActive = true;
};

} // namespace Brakka
