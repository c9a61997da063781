#pragma once

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Event.h"

namespace Brakka {

// On the animator state that ends a damage number's show.
class DamageTextBehaviour : public Platform::StateMachineBehaviour {
public:
    Platform::Event<> OnStateEnd;

    void OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
        OnStateEnd.Raise();
    }
};

} // namespace Brakka
