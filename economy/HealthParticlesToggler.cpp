/*
 * Turns the health particles on when the animator enters the state and off when it leaves; without
 * an UpgradeVfxController instance both do nothing.
 */
#include "economy/HealthParticlesToggler.h"

#include "economy/UpgradeVfxController.h"

namespace Brakka {

void HealthParticlesToggler::OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) {
    if (auto* vfx = UpgradeVfxController::Instance()) vfx->ToggleHealthParticles(true);
}

void HealthParticlesToggler::OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) {
    if (auto* vfx = UpgradeVfxController::Instance()) vfx->ToggleHealthParticles(false);
}

} // namespace Brakka
