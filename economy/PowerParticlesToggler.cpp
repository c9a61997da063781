/*
 * Turns the power effect on when an animator state is entered and off when it is left, doing
 * nothing while no controller is registered.
 */
#include "economy/PowerParticlesToggler.h"

#include "economy/UpgradeVfxController.h"

namespace Brakka {

void PowerParticlesToggler::OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo&, int) {
    if (auto* vfx = UpgradeVfxController::Instance()) vfx->TogglePowerParticles(true);
}

void PowerParticlesToggler::OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) {
    if (auto* vfx = UpgradeVfxController::Instance()) vfx->TogglePowerParticles(false);
}

} // namespace Brakka
