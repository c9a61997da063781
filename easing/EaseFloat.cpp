/*
 * Computes a number from the eased value and reports each change through CallChanged. With no
 * Starting override, a reverse run begins at endValue whatever the current value is.
 */
#include "easing/EaseFloat.h"

#include "easing/Clamp.h"

namespace Tovel::EasingUtils {

void EaseFloat::SetStartValue(float value) {
    startValue = value;
    // With an end of 1 and a current value of 0.2, a new start of 0.5 lifts the value to 0.5. The
    // change events go out even if the value stays the same.
    _currentValue = Clamp(_currentValue, value, endValue);
    CallChanged();
}

void EaseFloat::SetEndValue(float value) {
    endValue = value;
    _currentValue = Clamp(_currentValue, startValue, value);
    CallChanged();
}

void EaseFloat::CallChanged() {
    onValueChanged.Invoke(_currentValue);
    OnValueChanged.Raise(_currentValue);
}

void EaseFloat::EasingUpdate(float alpha) {
    _currentValue = startValue + (endValue - startValue) * alpha; // unclamped: overshoot shows
    CallChanged();
}

void EaseFloat::Describe(Platform::Fields<EaseFloat>& f) {
    f.Inherit<EasingExecutable>("EasingExecutable");
    f.Add("startValue", &EaseFloat::startValue);
    f.Add("endValue", &EaseFloat::endValue);
    f.Add("onValueChanged", &EaseFloat::onValueChanged);
    f.Method("SetStartValue", &EaseFloat::SetStartValue);
    f.Method("SetEndValue", &EaseFloat::SetEndValue);
}

} // namespace Tovel::EasingUtils
