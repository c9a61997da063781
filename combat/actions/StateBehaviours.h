#pragma once

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

#include <string>

namespace Brakka {

// Reports the start and the end of the super move's state.
class SuperMoveState : public Platform::StateMachineBehaviour {
public:
    Platform::WiredEvent<> OnActionEnter;
    Platform::WiredEvent<> OnActionExit;

    void OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
        OnActionEnter.Invoke();
    }
    void OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
        OnActionExit.Invoke();
    }
};

// On a state of the dash layer: stills the punch animations while the dash plays, and fades the
// layer in along the (named) transition into the state and out along any other.
class DashAction : public Platform::StateMachineBehaviour {
public:
    // A string made once: the name is too long for a short string, so passing it as a literal
    // would build one on the heap at every dash.
    static inline const std::string PunchSpeedMultiplier = "PunchSpeedMultiplier";

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                     int layer) override;

    int _toDashTransitionHash = 0;
};

// On an attack state: leaves it at once for another state when the fighter has nobody to hit.
class EnemyRequired : public Platform::StateMachineBehaviour {
public:
    static constexpr const char* HasTargetEnemy = "HasTargetEnemy";

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                      int layer) override;

    static void Describe(Platform::Fields<EnemyRequired>& f) {
        f.Add("_nextStateName", &EnemyRequired::_nextStateName)
            .Add("_transitionTime", &EnemyRequired::_transitionTime);
    }

    std::string _nextStateName;
    float _transitionTime = 0.2f;
};

} // namespace Brakka
