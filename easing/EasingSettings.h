/*
 * Holds the designer's choices for an easing as plain data, with accessors that read and write the
 * same public fields. Each direction has a flag that picks between a built-in Ease and a custom
 * curve; both alternatives stay stored, so flipping the flag loses neither. Describe binds the
 * fields to their names.
 */
#pragma once

#include "easing/Ease.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Fields.h"

namespace Tovel::EasingUtils {

// How an easing executable runs: the curve of each direction and the duration on which clock.
struct EasingSettings {
    bool straightIsCustom = false; // use straightCurve instead of straightFunction
    bool reverseIsCustom = false;  // use reverseCurve instead of reverseFunction
    Ease straightFunction = Ease::EaseInQuart;
    // EaseOutQuart mirrors EaseInQuart, so easing back from 1 to 0 with it retraces the forward
    // path: a quarter of the way back it gives 0.75^4, about 0.316, the forward value at 0.75.
    Ease reverseFunction = Ease::EaseOutQuart;
    Platform::AnimationCurve straightCurve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
    Platform::AnimationCurve reverseCurve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
    // Stored as given; the setter does not reject zero or negative values.
    float time = 1;            // seconds per run
    bool unscaledTime = false; // real time, untouched by the global time scale (slow motion)

    bool StraightIsCustom() const { return straightIsCustom; }
    void StraightIsCustom(bool value) { straightIsCustom = value; }
    bool ReverseIsCustom() const { return reverseIsCustom; }
    void ReverseIsCustom(bool value) { reverseIsCustom = value; }
    Ease StraightFunction() const { return straightFunction; }
    void StraightFunction(Ease value) { straightFunction = value; }
    Ease ReverseFunction() const { return reverseFunction; }
    void ReverseFunction(Ease value) { reverseFunction = value; }
    const Platform::AnimationCurve& StraightCurve() const { return straightCurve; }
    // Taken by value and moved in, so a caller may pass a temporary without an extra copy.
    void StraightCurve(Platform::AnimationCurve value) { straightCurve = std::move(value); }
    const Platform::AnimationCurve& ReverseCurve() const { return reverseCurve; }
    void ReverseCurve(Platform::AnimationCurve value) { reverseCurve = std::move(value); }
    float Time() const { return time; }
    void Time(float value) { time = value; }
    bool UnscaledTime() const { return unscaledTime; }
    void UnscaledTime(bool value) { unscaledTime = value; }

    // The name strings are separate from the C++ identifiers, so a new field also needs its own
    // entry here.
    static void Describe(Platform::Fields<EasingSettings>& f) {
        f.Add("straightIsCustom", &EasingSettings::straightIsCustom);
        f.Add("reverseIsCustom", &EasingSettings::reverseIsCustom);
        f.Add("straightFunction", &EasingSettings::straightFunction);
        f.Add("reverseFunction", &EasingSettings::reverseFunction);
        f.Add("straightCurve", &EasingSettings::straightCurve);
        f.Add("reverseCurve", &EasingSettings::reverseCurve);
        f.Add("time", &EasingSettings::time);
        f.Add("unscaledTime", &EasingSettings::unscaledTime);
    }
};

} // namespace Tovel::EasingUtils
