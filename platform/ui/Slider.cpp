/*
 * Keeps a number within a range and shows it by moving the anchors of a fill rectangle. The value,
 * bound and whole-number setters all end in Set, which stores the clamped value, refreshes the
 * fill and then may raise the event. Pointer presses and drags are turned into a 0..1 fraction
 * along the slider's axis and take the same path.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace Platform {

float Slider::Clamp(float value) const {
    // Ordering the two bounds lets the minimum lie above the maximum.
    float v = Math::Clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

float Slider::GetValue() const {
    // Clamped on reading too, because Describe exposes the fields and _value may hold a number
    // that never went through Set.
    return Clamp(_value);
}
void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::GetNormalizedValue() const {
    if (_maxValue == _minValue) return 0;
    return Math::InverseLerp(_minValue, _maxValue, GetValue());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Math::Lerp(_minValue, _maxValue, Math::Clamp01(value)));
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    const bool changed = clamped != _value;
    _value = clamped;
    // Runs even when the value is unchanged, since a moved bound alters the fraction; both the
    // value and the fill are current before listeners run.
    ApplyLayout();
    if (changed && notify) _onValueChanged.Invoke(_value);
}

RectTransform* Slider::GetFillRect() const {
    return _fillRect.Get();
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    ApplyLayout();
}

void Slider::ApplyLayout() {
    RectTransform* fill = _fillRect.Get();
    if (!fill) return;
    const float t = GetNormalizedValue();
    const bool vertical =
        _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
    const bool reversed =
        _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    Vector2 anchorMin(0, 0), anchorMax(1, 1);
    // At t = 0.25 a reversed fill spans 0.75..1 and a normal one 0..0.25.
    if (reversed)
        anchorMin[axis] = 1 - t;
    else
        anchorMax[axis] = t;
    if (fill->GetAnchorMin() != anchorMin) fill->SetAnchorMin(anchorMin);
    if (fill->GetAnchorMax() != anchorMax) fill->SetAnchorMax(anchorMax);
}

void Slider::SetFromPointer(Vector2 screen) {
    if (!_interactable) return;
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Vector3 local = GetTransform().InverseTransformPoint({screen.x, screen.y, 0});
    const Rect r = rect->GetRect();
    const bool vertical =
        _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
    const bool reversed =
        _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    // With r.x = -50, width 200 and local.x = 0, t is 0.25, or 0.75 when reversed.
    float t = vertical ? Math::InverseLerp(r.y, r.y + r.height, local.y)
                       : Math::InverseLerp(r.x, r.x + r.width, local.x);
    if (reversed) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& event) {
    SetFromPointer(event.position);
}
void Slider::OnDrag(PointerEventData& event) {
    SetFromPointer(event.position);
}

} // namespace Platform
