/*
 * Switches slow motion on and off as an animation state plays. Entering the state reads the
 * fighter's permission once, updates compare the normalised time with the window, and leaving ends
 * the slow-down.
 */
#include "utilities/slow_motion/ApplySlowMotion.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core/GameObject.h"
#include "utilities/slow_motion/SlowMotion.h"
#include "utilities/slow_motion/SlowMotionHotKey.h"

namespace Tovel::TimeEffects {

void ApplySlowMotion::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) {
    const auto* applier = animator.GetGameObject().GetComponent<SlowMotionApplier>();
    // Without an applier component the state never starts a slow-down.
    _canBeApplied = applier && applier->ApplySlowMotion();
    _isEnabled = false;
}

void ApplySlowMotion::OnStateUpdate(Platform::Animator&, const Platform::AnimatorStateInfo& state, int) {
    if (!_canBeApplied) return;
    const float t = state.normalizedTime;
    if (!_isEnabled && t >= _slowMotionStart) {
        SlowMotion::SetIsSlowingDown(true);
        _isEnabled = true;
    }
    // With a window of 0.2 to 0.6, an update at 0.5 slows the game and one at 0.7 restores it; a
    // loop reaching 1.3 does nothing.
    if (_isEnabled && t >= _slowMotionEnd) {
        SlowMotion::SetIsSlowingDown(false);
        // Once per visit, even when the state loops.
        _isEnabled = false;
        _canBeApplied = false;
    }
}

void ApplySlowMotion::OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) {
    SlowMotion::SetIsSlowingDown(false);
    _isEnabled = false;
}

} // namespace Tovel::TimeEffects
