#include "combat/actions/StateBehaviours.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

namespace Brakka {

namespace {
// By hash when the controller has the parameter: the name is longer than a short string, so
// passing it by name would build a string on the heap at every dash.
void SetPunchSpeed(Platform::Animator& animator, float value) {
    static const int hash = Platform::Animator::StringToHash(DashAction::PunchSpeedMultiplier);
    const Platform::AnimatorController* controller = animator.GetController();
    if (controller && controller->FindParameterByHash(hash) >= 0) {
        animator.SetFloat(hash, value);
    } else {
        animator.SetFloat(DashAction::PunchSpeedMultiplier, value); // warns with the name
    }
}
} // namespace

void DashAction::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int layer) {
    SetPunchSpeed(animator, 0);
    animator.SetLayerWeight(layer, 0);
    _toDashTransitionHash = animator.GetAnimatorTransitionInfo(layer).nameHash;
}

void DashAction::OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int layer) {
    const Platform::AnimatorTransitionInfo transition = animator.GetAnimatorTransitionInfo(layer);
    const float weight = transition.nameHash == _toDashTransitionHash ? transition.normalizedTime
                                                                      : 1 - transition.normalizedTime;
    animator.SetLayerWeight(layer, weight);
}

void DashAction::OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int layer) {
    SetPunchSpeed(animator, 1);
    animator.SetLayerWeight(layer, 0);
}

void EnemyRequired::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&,
                                 int layer) {
    if (!animator.GetBool(HasTargetEnemy)) animator.CrossFade(_nextStateName, _transitionTime, layer);
}

} // namespace Brakka
