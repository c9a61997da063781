#pragma once

#include "utilities/activatable/Activatable.h"

#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

namespace Tovel::Activation {

// Opens a gate when a collision starts hard enough.
class CallActivatableOnCollision : public Platform::Component {
public:
    // Impulse magnitude at or above minImpulse opens the gate.
    void CollisionStarted(float impulseMagnitude);
    // A contact that begins on this object, with the impulse the solver gave it.
    void OnCollisionEnter(const Platform::Collision& collision) override;

    Platform::Ref<Activatable> activatable;
    float minImpulse = 3;

    static void Describe(Platform::Fields<CallActivatableOnCollision>& f) {
        f.Add("activatable", &CallActivatableOnCollision::activatable);
        f.Add("minImpulse", &CallActivatableOnCollision::minImpulse);
    }
};

// Mirrors this component's enabled state onto a gate.
class CallActivatableOnEnable : public Platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Platform::Ref<Activatable> activatable;

    static void Describe(Platform::Fields<CallActivatableOnEnable>& f) {
        f.Add("activatable", &CallActivatableOnEnable::activatable);
    }
};

// Opens a gate a moment after the first frame, once everything around it has started.
class ActivateDelayed : public Platform::Component {
public:
    void Start() override;

    Platform::Ref<Activatable> _objectToActivate;

    static void Describe(Platform::Fields<ActivateDelayed>& f) {
        f.Add("_objectToActivate", &ActivateDelayed::_objectToActivate);
    }
};

using StateChangeEvent = Platform::WiredEvent<bool>;

// Raises a bool event after a delay, one timer at a time.
class ActivationTimer : public Platform::Component {
public:
    void Execute();
    void TryExecute(bool isEnabled);
    void ChangeStateAfterDelay(bool isEnabled);
    void SetDelay(float delay) { _delay = delay; }
    bool IsPending() const { return _executed; }

    bool _setActive = false;
    float _delay = 0;
    bool _unscaledTime = false;
    StateChangeEvent ChangeActiveStateOnTimeEnd;

    static void Describe(Platform::Fields<ActivationTimer>& f) {
        f.Add("_setActive", &ActivationTimer::_setActive);
        f.Add("_delay", &ActivationTimer::_delay);
        f.Add("_unscaledTime", &ActivationTimer::_unscaledTime);
        f.Add("ChangeActiveStateOnTimeEnd", &ActivationTimer::ChangeActiveStateOnTimeEnd);
        f.Method("Execute", &ActivationTimer::Execute);
        f.Method("TryExecute", &ActivationTimer::TryExecute);
        f.Method("ChangeStateAfterDelay", &ActivationTimer::ChangeStateAfterDelay);
        f.Method("SetDelay", &ActivationTimer::SetDelay);
    }

private:
    void StartTimer(bool state);
    Platform::Routine TimerRoutine(bool state);

    bool _executed = false;
    Platform::RoutineHandle _timer;
};

} // namespace Tovel::Activation
