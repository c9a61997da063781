/*
 * Drives layer weight and punch speed from the dash layer's state callbacks, and redirects attack
 * states that have no target. The dash's enter stores the transition hash that its updates compare
 * against, so it must run first.
 */
#include "combat/actions/StateBehaviours.h"

#include "platform/animation/Animator.h"

namespace Brakka {

void DashAction::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int layer) {
    animator.SetFloat(PunchSpeedMultiplier, 0);
    animator.SetLayerWeight(layer, 0);
    // The transition running at entry is the one that led here.
    _toDashTransitionHash = animator.GetAnimatorTransitionInfo(layer).nameHash;
}

void DashAction::OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int layer) {
    const Platform::AnimatorTransitionInfo transition = animator.GetAnimatorTransitionInfo(layer);
    // A quarter of the way in gives weight 0.25; a quarter of the way through another transition
    // gives 1 - 0.25 = 0.75.
    const float weight = transition.nameHash == _toDashTransitionHash ? transition.normalizedTime
                                                                      : 1 - transition.normalizedTime;
    animator.SetLayerWeight(layer, weight);
}

void DashAction::OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int layer) {
    animator.SetFloat(PunchSpeedMultiplier, 1);
    animator.SetLayerWeight(layer, 0);
}

void EnemyRequired::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&,
                                 int layer) {
    if (!animator.GetBool(HasTargetEnemy)) animator.CrossFade(_nextStateName, _transitionTime, layer);
}

} // namespace Brakka
