#pragma once

#include "utilities/activatable/Activatable.h"

#include "platform/core/Event.h"

namespace Tovel::Activation {

// Opens a gate when a collision starts hard enough.
class CallActivatableOnCollision : public Platform::Component {
public:
    // Impulse magnitude at or above minImpulse opens the gate.
    void CollisionStarted(float impulseMagnitude);

    Platform::Ref<Activatable> activatable;
    float minImpulse = 3;
};

// Mirrors this component's enabled state onto a gate.
class CallActivatableOnEnable : public Platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Platform::Ref<Activatable> activatable;
};

// Opens a gate a moment after the first frame, once everything around it has started.
class ActivateDelayed : public Platform::Component {
public:
    void Start() override;

    Platform::Ref<Activatable> _objectToActivate;
};

using StateChangeEvent = Platform::Event<bool>;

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

private:
    void StartTimer(bool state);
    Platform::Routine TimerRoutine(bool state);

    bool _executed = false;
    Platform::RoutineHandle _timer;
};

} // namespace Tovel::Activation
