/*
 * Copies two flight settings into the animator's FlyToWallLoop on enable. The loop applies them on
 * entering its state, so a flight already under way keeps its old values.
 */
#include "combat/flytowall/FlyToWallValuesOverrider.h"

#include "combat/flytowall/FlyToWallLoop.h"

namespace Brakka {

void FlyToWallValuesOverrider::OnEnable() {
    Platform::Animator* animator = _unitAnimator.Get();
    FlyToWallLoop* loop = animator ? animator->GetBehaviour<FlyToWallLoop>() : nullptr;
    if (!loop) return;
    loop->SetBoundedByCamera(_boundedByCamera);
    loop->SetFlyToWallSpeedOverride(_flyToWallSpeed);
}

} // namespace Brakka
