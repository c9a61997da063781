/*
 * Relays the action events of the animator's states to combat code while recording which action is
 * current and which came before it. OnEnable subscribes to each AnimatorState, whose events then
 * run through ActionEnter, ActionUpdate and ActionExit; OnDestroy drops the subscriptions.
 */
#include "combat/actions/AnimatorActionProcessor.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void AnimatorActionProcessor::Describe(Platform::Fields<AnimatorActionProcessor>& f) {
    f.Add("_animator", &AnimatorActionProcessor::_animator);
    f.Method("SetIsActive", &AnimatorActionProcessor::SetIsActive);
}

void AnimatorActionProcessor::OnEnable() {
    // Enabling can happen repeatedly, so old subscriptions go first; otherwise a state could be
    // recorded and subscribed twice.
    Unsubscribe();
    if (!_animator) _animator = GetGameObject().GetComponent<Platform::Animator>();
    Platform::Animator* animator = _animator.Get();
    if (!animator) return;
    for (AnimatorState* state : animator->GetBehaviours<AnimatorState>()) {
        state->OnActionEnter.Subscribe(this, [this](BaseAction* action) { ActionEnter(action); });
        state->OnActionExit.Subscribe(this, [this](BaseAction* action) { ActionExit(action); });
        state->OnActionUpdate.Subscribe(
            this, [this](BaseAction* action, float time) { ActionUpdate(action, time); });
        _states.emplace_back(state);
    }
}

void AnimatorActionProcessor::OnDestroy() {
    Unsubscribe();
}

void AnimatorActionProcessor::Unsubscribe() {
    for (const auto& entry : _states) {
        // A state that no longer exists gives null here and is skipped.
        if (AnimatorState* state = entry.Get()) {
            state->OnActionEnter.Unsubscribe(this);
            state->OnActionExit.Unsubscribe(this);
            state->OnActionUpdate.Unsubscribe(this);
        }
    }
    _states.clear();
}

void AnimatorActionProcessor::ActionEnter(BaseAction* action) {
    if (!_isActive) return;
    // Entering B during A's fade makes A the last action and B the current one; A's later exit
    // still raises OnActionEnd.
    _lastAction = _currentAction;
    _currentAction = action;
    OnActionStart.Raise(action);
}

void AnimatorActionProcessor::ActionUpdate(BaseAction* action, float time) {
    if (!_isActive || action != _currentAction.Get()) return;
    _currentNormalizedTime = time;
    OnActionUpdate.Raise(action, time);
}

void AnimatorActionProcessor::ActionExit(BaseAction* action) {
    if (!_isActive) return;
    // Raised before the reset, so that listeners to the current action's end can still read it and
    // its time.
    OnActionEnd.Raise(action);
    if (action == _currentAction.Get()) {
        _currentAction = nullptr;
        _currentNormalizedTime = 0;
    }
}

} // namespace Brakka
