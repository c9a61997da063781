#pragma once

#include "easing/EasingCurve.h"
#include "easing/EasingSettings.h"
#include "easing/Executable.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace Tovel::EasingUtils {

// An executable that runs a normalised time t from 0 to 1 over settings.time seconds, shapes it
// through the direction's curve and hands the result to EasingUpdate. A straight run ends with
// exactly 1, a reverse run (the curve read backwards, at 1 - t) with exactly 0.
class EasingExecutable : public Executable {
public:
    Platform::Event<EasingExecutable*, bool> OnBeforeStart; // before the activity test
    Platform::Event<EasingExecutable*, bool> OnStarting;
    Platform::Event<EasingExecutable*> OnFinished;
    Platform::Event<EasingExecutable*, bool> OnDirectionFinished;

    EasingSettings settings;

    void Execute(bool straight) override;
    // Receives the eased value of each frame of a run. Does nothing here.
    virtual void EasingUpdate(float alpha);
    // Called when a straight or a reverse run is about to start, after OnStarting.
    virtual void StartingStraight();
    virtual void StartingReverse();

    bool IsRunning() const { return _isRunning; }
    bool Paused() const { return _paused; }
    void Paused(bool value) { _paused = value; }
    void Pause() { _paused = true; }
    void Unpause() { _paused = false; }

    // The frame time of the clock this executable runs on.
    float GetDeltaTime() const;

    // The function of the current direction (straight while IsStraightNow).
    Ease EasingFunction() const;
    void EasingFunction(Ease value);
    Ease StraightFunction() const { return settings.straightFunction; }
    void StraightFunction(Ease value) { settings.straightFunction = value; }
    Ease ReverseFunction() const { return settings.reverseFunction; }
    void ReverseFunction(Ease value) { settings.reverseFunction = value; }
    bool UnscaledTime() const { return settings.unscaledTime; }
    void UnscaledTime(bool value) { settings.unscaledTime = value; }
    const Platform::AnimationCurve& StraightCurve() const { return settings.straightCurve; }
    void StraightCurve(Platform::AnimationCurve value) { settings.straightCurve = std::move(value); }
    const Platform::AnimationCurve& ReverseCurve() const { return settings.reverseCurve; }
    void ReverseCurve(Platform::AnimationCurve value) { settings.reverseCurve = std::move(value); }
    float EasingTime() const { return settings.time; }
    void EasingTime(float value) { settings.time = value; }
    const EasingSettings& Settings() const { return settings; }

    static void Describe(Platform::Fields<EasingExecutable>& f);

protected:
    Platform::RoutineHandle easingRoutine;

private:
    EasingCurve MakeCurve(bool straight) const;
    Platform::Routine Run(EasingCurve curve, bool straight);

    bool _isRunning = false;
    bool _paused = false;
};

} // namespace Tovel::EasingUtils
