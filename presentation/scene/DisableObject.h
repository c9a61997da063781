#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/GameObject.h"

namespace Brakka {

// On an animator state: switches the animator's object off when the state ends.
class DisableObject : public Platform::StateMachineBehaviour {
public:
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override {
        animator.GetGameObject().SetActive(false);
    }
};

} // namespace Brakka
