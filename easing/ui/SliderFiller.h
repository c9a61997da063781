#pragma once

#include "easing/EasingExecutable.h"
#include "platform/ui/Slider.h"

namespace Tovel::EasingUtils {

// Eases the slider on its object from the value it shows when a run starts to a target value.
class SliderFiller : public EasingExecutable {
public:
    Platform::Event<float> OnUpdate; // the alpha of every frame of a run

    Platform::Slider* Slider() const { return _slider.Get(); }

    // Both are clamped to the slider's range, and do nothing without a slider.
    void SetTargetValue(float value);
    // Shows the value at once and runs from it.
    void SetStartValue(float value);

    void Awake() override;
    void Execute(bool straight) override;
    void EasingUpdate(float alpha) override;

    static void Describe(Platform::Fields<SliderFiller>& f);

protected:
    float startValue = 0;
    float targetValue = 0;

private:
    Platform::Ref<Platform::Slider> _slider;
};

} // namespace Tovel::EasingUtils
