/*
 * Forwards the animator's callbacks for one state as events carrying that state's action, which is
 * null when none is set, so listeners must expect null.
 */
#include "combat/actions/AnimatorState.h"

namespace Brakka {

void AnimatorState::OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) {
    OnActionEnter.Raise(_action.get());
}

void AnimatorState::OnStateUpdate(Platform::Animator&, const Platform::AnimatorStateInfo& state, int) {
    OnActionUpdate.Raise(_action.get(), state.normalizedTime);
}

void AnimatorState::OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) {
    OnActionExit.Raise(_action.get());
}

} // namespace Brakka
