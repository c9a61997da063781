#pragma once

#include "combat/actions/BaseAction.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"

#include <memory>

namespace Brakka {

// Placed on an animator state: reports the state's action when the state is entered, updated
// (with its normalised time) and left.
class AnimatorState : public Platform::StateMachineBehaviour {
public:
    Platform::Event<BaseAction*> OnActionEnter;
    Platform::Event<BaseAction*> OnActionExit;
    Platform::Event<BaseAction*, float> OnActionUpdate;

    BaseAction* Action() const { return _action.get(); }

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                     int layer) override;

    static void Describe(Platform::Fields<AnimatorState>& f) { f.Add("_action", &AnimatorState::_action); }

    std::shared_ptr<BaseAction> _action;
};

// Marks the state machine of one combo; a fighter has as many combos as its animator has of these.
class AnimatorCombo : public Platform::StateMachineBehaviour {};

} // namespace Brakka
