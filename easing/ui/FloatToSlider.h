/*
 * Declares a component with one input, an EaseFloat looked up in Awake, and one output, a slider
 * assigned by content or by the setter.
 */
#pragma once

#include "easing/EaseFloat.h"
#include "platform/ui/Slider.h"

namespace Tovel::EasingUtils {

// Shows the EaseFloat on its object on a slider, mapping minSliderValue..maxSliderValue to 0..1.
class FloatToSlider : public Platform::Component {
public:
    // While this is empty, FloatChanged does nothing.
    Platform::Ref<Platform::Slider> slider;
    // Changing either bound leaves the slider where it is; the new range counts from the next
    // FloatChanged.
    float minSliderValue = 0;
    float maxSliderValue = 1;

    float MinValue() const { return minSliderValue; }
    void MinValue(float value) { minSliderValue = value; }
    float MaxValue() const { return maxSliderValue; }
    void MaxValue(float value) { maxSliderValue = value; }
    Platform::Slider* Slider() const { return slider.Get(); }
    void Slider(Platform::Slider* value) { slider = value; }
    ::Tovel::EasingUtils::EaseFloat* EaseFloat() const { return _easeFloat.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void FloatChanged(float value);

    static void Describe(Platform::Fields<FloatToSlider>& f);

private:
    // Empty until Awake, and not listed in Describe.
    Platform::Ref<::Tovel::EasingUtils::EaseFloat> _easeFloat;
};

} // namespace Tovel::EasingUtils
