#pragma once

#include "platform/core/Component.h"
#include "platform/core/WiredEvent.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, shown by stretching the fill rectangle from the
// start edge; dragging on the slider sets the value when it is interactable.
class Slider : public Component, public ILayoutController, public IPointerDownHandler, public IDragHandler {
public:
    float GetMinValue() const { return _minValue; }
    float GetMaxValue() const { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    float GetValue() const;
    // Clamped to the range (and rounded with whole numbers); raises OnValueChanged when it changes.
    void SetValue(float value);
    // The value without raising OnValueChanged.
    void SetValueWithoutNotify(float value);
    float GetNormalizedValue() const;
    void SetNormalizedValue(float value);
    bool GetWholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    SliderDirection GetDirection() const { return _direction; }
    void SetDirection(SliderDirection direction) { _direction = direction; }
    RectTransform* GetFillRect() const;
    void SetFillRect(RectTransform* fill);

    WiredEvent<float>& OnValueChanged() { return _onValueChanged; }

    void ApplyLayout() override;
    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    template <class F> static void Describe(F& f) {
        f.Add("_minValue", &Slider::_minValue);
        f.Add("_maxValue", &Slider::_maxValue);
        f.Add("_value", &Slider::_value);
        f.Add("_wholeNumbers", &Slider::_wholeNumbers);
        f.Add("_interactable", &Slider::_interactable);
        f.Add("_direction", &Slider::_direction);
        f.Add("_fillRect", &Slider::_fillRect);
        f.Add("_onValueChanged", &Slider::_onValueChanged);
        f.Method("SetValue", &Slider::SetValue);
    }

protected:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(Vector2 screen);

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _interactable = true;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    WiredEvent<float> _onValueChanged;
};

} // namespace Platform
