#pragma once

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Event.h"

namespace Brakka {

// On animator states during which the health bar moves under another parent.
class HealthbarTracking : public Platform::StateMachineBehaviour {
public:
    Platform::Event<> OnStateStart;
    Platform::Event<> OnStateEnd;

    void OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
        OnStateStart.Raise();
    }
    void OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
        OnStateEnd.Raise();
    }
};

} // namespace Brakka
