/*
 * Turns collisions, enable changes, start-up and timers into activation requests or delayed
 * events. The collision and enable adapters call their gate directly, the delayed one goes through
 * ActivatableExtensions, and the timer's entry points all meet in StartTimer, which lets one
 * routine run at a time.
 */
#include "utilities/activatable/ActivationAdapters.h"

#include "utilities/activatable/ObjectActivator.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"

namespace Tovel::Activation {

void CallActivatableOnCollision::CollisionStarted(float impulseMagnitude) {
    if (impulseMagnitude >= minImpulse && activatable) activatable->SetActive(true);
}

void CallActivatableOnCollision::OnCollisionEnter(const Platform::Collision& collision) {
    CollisionStarted(glm::length(collision.impulse));
}

void CallActivatableOnEnable::OnEnable() {
    if (activatable) activatable->SetActive(true);
}

void CallActivatableOnEnable::OnDisable() {
    if (activatable) activatable->SetActive(false);
}

void ActivateDelayed::Start() {
    // The component is passed as a parameter because the coroutine keeps parameters in its own
    // frame, while captures would be gone with the temporary lambda.
    StartRoutine([](ActivateDelayed* self) -> Platform::Routine {
        co_await Platform::Wait::RealSeconds(0.01f);
        if (self->_objectToActivate) ActivatableExtensions::SetActivation(*self->_objectToActivate, true);
    }(this));
}

void ActivationTimer::Execute() {
    StartTimer(_setActive);
}

void ActivationTimer::TryExecute(bool isEnabled) {
    if (isEnabled == _setActive) StartTimer(_setActive);
}

void ActivationTimer::ChangeStateAfterDelay(bool isEnabled) {
    StartTimer(isEnabled);
}

void ActivationTimer::StartTimer(bool state) {
    // A timer cut short by deactivating the object never finished; it must not block new ones.
    if (_executed && _timer.IsDone()) _executed = false;
    // A request made while a timer runs or the object is inactive is dropped, not queued.
    if (_executed || !GetGameObject().IsActiveInHierarchy()) return;
    _executed = true;
    _timer = StartRoutine(TimerRoutine(state));
}

Platform::Routine ActivationTimer::TimerRoutine(bool state) {
    if (_unscaledTime) {
        co_await Platform::Wait::RealSeconds(_delay);
    } else {
        co_await Platform::Wait::Seconds(_delay);
    }
    ChangeActiveStateOnTimeEnd.Invoke(state);
    // Cleared after the event, so IsPending still reports true while Invoke runs.
    _executed = false;
}

} // namespace Tovel::Activation
