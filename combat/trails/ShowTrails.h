#pragma once

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Event.h"

namespace Brakka {

// On a fast move's state: reports its start and its end, so that the fighter's trails show while
// it plays.
class ShowTrails : public Platform::StateMachineBehaviour {
public:
    Platform::Event<ShowTrails*> OnStateStart;
    Platform::Event<ShowTrails*> OnStateEnd;

    void OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
        OnStateStart.Raise(this);
    }
    void OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override {
        OnStateEnd.Raise(this);
    }
};

} // namespace Brakka
