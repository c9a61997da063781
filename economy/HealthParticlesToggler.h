#pragma once

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Fields.h"

namespace Brakka {

// On a state of the upgrade animation: the health-up effect shows while the state plays.
class HealthParticlesToggler : public Platform::StateMachineBehaviour {
public:
    void OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override;
    void OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) override;
    static void Describe(Platform::Fields<HealthParticlesToggler>&) {}
};

} // namespace Brakka
