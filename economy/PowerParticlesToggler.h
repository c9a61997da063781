#pragma once

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Fields.h"

namespace Brakka {

// On a state of the upgrade animation: the power-up effect shows while the state plays.
class PowerParticlesToggler : public Platform::StateMachineBehaviour {
public:
    void OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override;
    void OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override;
    static void Describe(Platform::Fields<PowerParticlesToggler>&) {}
};

} // namespace Brakka
