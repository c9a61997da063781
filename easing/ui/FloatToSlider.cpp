/*
 * Passes each value raised by the EaseFloat on the same object to a slider as a position from 0 to
 * 1. Awake subscribes with this component as the key, and OnDestroy unsubscribes with the same
 * key, because the callback captures this.
 */
#include "easing/ui/FloatToSlider.h"

#include "easing/Clamp.h"
#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void FloatToSlider::Awake() {
    _easeFloat = GetComponent<::Tovel::EasingUtils::EaseFloat>();
    if (_easeFloat) _easeFloat->OnValueChanged.Subscribe(this, [this](float v) { FloatChanged(v); });
}

void FloatToSlider::OnDestroy() {
    if (_easeFloat) _easeFloat->OnValueChanged.Unsubscribe(this);
}

void FloatToSlider::FloatChanged(float value) {
    if (!slider) return;
    // With bounds 2 and 6, a value of 3 gives (3 - 2) / 4 = 0.25, while 9 is first cut to 6 and
    // gives 1.
    const float c = Clamp(value, minSliderValue, maxSliderValue);
    const float span = maxSliderValue - minSliderValue;
    // Equal bounds would divide by zero: treat them as a step at that value.
    slider->SetValue(span != 0 ? (c - minSliderValue) / span : (c >= maxSliderValue ? 1.0f : 0.0f));
}

void FloatToSlider::Describe(Platform::Fields<FloatToSlider>& f) {
    f.Add("slider", &FloatToSlider::slider);
    f.Add("minSliderValue", &FloatToSlider::minSliderValue);
    f.Add("maxSliderValue", &FloatToSlider::maxSliderValue);
    f.Method("FloatChanged", &FloatToSlider::FloatChanged);
}

} // namespace Tovel::EasingUtils
