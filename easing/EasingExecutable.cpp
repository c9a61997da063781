/*
 * Drives a timed run as a routine. Execute stops an unfinished run, announces the new one, lets
 * the subclass fix its ends and starts Run, which passes a curve value to EasingUpdate each frame
 * and raises the finish events at the end.
 */
#include "easing/EasingExecutable.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Tovel::EasingUtils {

void EasingExecutable::Execute(bool straight) {
    if (!easingRoutine.IsDone()) StopRoutine(easingRoutine); // its completion steps never run
    easingRoutine = {};
    // Raised before the activity test, so a listener may activate the object first.
    OnBeforeStart.Raise(this, straight);
    if (!IsActiveAndEnabled()) return;
    OnStarting.Raise(this, straight);
    if (straight) {
        StartingStraight();
    } else {
        StartingReverse();
    }
    _isRunning = true;
    // The curve is built once, so changing the function during a run affects the next one; the
    // time and the clock are read every frame.
    easingRoutine = StartRoutine(Run(MakeCurve(straight), straight));
}

EasingCurve EasingExecutable::MakeCurve(bool straight) const {
    const bool custom = straight ? settings.straightIsCustom : settings.reverseIsCustom;
    if (custom) return EasingCurve(straight ? settings.straightCurve : settings.reverseCurve);
    return EasingCurve(::Tovel::EasingUtils::EasingFunction::GetEasingFunction(
        straight ? settings.straightFunction : settings.reverseFunction));
}

Platform::Routine EasingExecutable::Run(EasingCurve curve, bool straight) {
    float t = 0;
    // With a time of 0.5 s and frames of 0.125 s, t takes 0, 0.25, 0.5, 0.75 and 1, then 1.25 ends
    // the loop.
    while (t <= 1) {
        // A frame that finds the run paused neither shows a value nor advances time.
        const bool paused = _paused;
        if (!paused) EasingUpdate(curve.Evaluate(straight ? t : 1 - t));
        co_await Platform::Wait::NextFrame();
        if (!paused) t += GetDeltaTime() / settings.time;
    }
    // The last t rarely hits 1 exactly, and a custom curve may end elsewhere, so the final value
    // is set outright.
    EasingUpdate(straight ? 1.0f : 0.0f);
    // Cleared first, so listeners of the finish events see IsRunning as false.
    _isRunning = false;
    OnFinished.Raise(this);
    OnDirectionFinished.Raise(this, straight);
}

void EasingExecutable::EasingUpdate(float) {}
void EasingExecutable::StartingStraight() {}
void EasingExecutable::StartingReverse() {}

float EasingExecutable::GetDeltaTime() const {
    return settings.unscaledTime ? Platform::Time::UnscaledDeltaTime() : Platform::Time::DeltaTime();
}

Ease EasingExecutable::EasingFunction() const {
    return IsStraightNow() ? settings.straightFunction : settings.reverseFunction;
}

void EasingExecutable::EasingFunction(Ease value) {
    if (IsStraightNow()) {
        settings.straightFunction = value;
    } else {
        settings.reverseFunction = value;
    }
}

void EasingExecutable::Describe(Platform::Fields<EasingExecutable>& f) {
    f.Inherit<Executable>("Executable");
    f.Add("settings", &EasingExecutable::settings);
    f.Method("Pause", &EasingExecutable::Pause);
    f.Method("Unpause", &EasingExecutable::Unpause);
}

} // namespace Tovel::EasingUtils
