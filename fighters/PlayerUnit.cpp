/*
 * Keeps one process-wide idle flag current by listening to action starts: Awake sets it true and
 * subscribes, each start overwrites it, and OnDestroy ends the subscription but leaves the flag as
 * it was.
 */
#include "fighters/PlayerUnit.h"

#include "combat/actions/AnimatorActionProcessor.h"

namespace Brakka {

namespace {
bool s_isIdling = true;
}

bool PlayerUnit::IsIdling() {
    return s_isIdling;
}

void PlayerUnit::SetIsIdling(bool idling) {
    s_isIdling = idling;
}

void PlayerUnit::Describe(Platform::Fields<PlayerUnit>& f) {
    f.Add("_animActions", &PlayerUnit::_animActions);
}

void PlayerUnit::Awake() {
    s_isIdling = true;
    // Kept apart from _animActions so that OnDestroy unsubscribes from this same processor even if
    // that field has changed since.
    _subscribed = _animActions;
    if (AnimatorActionProcessor* actions = _subscribed.Get()) {
        actions->OnActionStart.Subscribe(this, [this](BaseAction* action) { ActionStarted(action); });
    }
}

void PlayerUnit::OnDestroy() {
    if (AnimatorActionProcessor* actions = _subscribed.Get()) actions->OnActionStart.Unsubscribe(this);
}

void PlayerUnit::ActionStarted(BaseAction* action) {
    s_isIdling = dynamic_cast<IdleAction*>(action) != nullptr;
}

} // namespace Brakka
