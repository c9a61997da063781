#pragma once

#include "easing/EasingExecutable.h"
#include "platform/core/WiredEvent.h"

namespace Tovel::EasingUtils {

// An eased number: a straight run moves CurrentValue from startValue to endValue, a reverse run
// back, overshooting where the curve does. Fades and bars listen to its change events.
class EaseFloat : public EasingExecutable {
public:
    Platform::Event<float> OnValueChanged;
    float startValue = 0;
    float endValue = 0;
    Platform::WiredEvent<float> onValueChanged;

    // Plain reads and writes: no change event.
    float StartValue() const { return startValue; }
    void StartValue(float value) { startValue = value; }
    float EndValue() const { return endValue; }
    void EndValue(float value) { endValue = value; }
    float CurrentValue() const { return _currentValue; }
    void CurrentValue(float value) { _currentValue = value; }

    // Move a bound, keep the current value between the bounds, and report it.
    void SetStartValue(float value);
    void SetEndValue(float value);
    // Raises the wired event, then the code event, with the current value.
    void CallChanged();

    void EasingUpdate(float alpha) override;

    static void Describe(Platform::Fields<EaseFloat>& f);

private:
    float _currentValue = 0;
};

} // namespace Tovel::EasingUtils
