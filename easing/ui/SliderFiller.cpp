/*
 * Moves a slider in a straight line between two stored values as the base class's run supplies
 * alphas. The target is set beforehand; Execute takes the start from the slider itself, and
 * EasingUpdate writes the blend back.
 */
#include "easing/ui/SliderFiller.h"

#include "easing/Clamp.h"
#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void SliderFiller::Awake() {
    _slider = GetComponent<Platform::Slider>();
}

void SliderFiller::SetTargetValue(float value) {
    if (!_slider) return;
    targetValue = Clamp(value, _slider->GetMinValue(), _slider->GetMaxValue());
}

void SliderFiller::SetStartValue(float value) {
    if (!_slider) return;
    startValue = Clamp(value, _slider->GetMinValue(), _slider->GetMaxValue());
    _slider->SetValue(startValue);
}

void SliderFiller::Execute(bool straight) {
    // Either direction runs from what the slider shows now.
    if (_slider) startValue = _slider->GetValue();
    // The start must be stored before the run begins, since EasingUpdate blends from it.
    EasingExecutable::Execute(straight);
}

void SliderFiller::EasingUpdate(float alpha) {
    // From 10 to 30, an alpha of 0.25 shows 15. Listeners get the alpha unclamped, even without a
    // slider.
    if (_slider) _slider->SetValue(startValue + (targetValue - startValue) * Clamp(alpha, 0, 1));
    OnUpdate.Raise(alpha);
}

void SliderFiller::Describe(Platform::Fields<SliderFiller>& f) {
    f.Inherit<EasingExecutable>("EasingExecutable");
    f.Method("SetTargetValue", &SliderFiller::SetTargetValue);
    f.Method("SetStartValue", &SliderFiller::SetStartValue);
}

} // namespace Tovel::EasingUtils
