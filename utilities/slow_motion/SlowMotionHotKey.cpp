/*
 * Forwards key presses, key releases and the disabling call to SlowMotion, which ignores a
 * slow-down already running and a revert when none is.
 */
#include "utilities/slow_motion/SlowMotionHotKey.h"

#include "utilities/slow_motion/SlowMotion.h"

namespace Tovel::TimeEffects {

void SlowMotionHotKey::Update() {
    if (Platform::Input::GetKeyDown(Key)) {
        SlowMotion::SlowDown();
    } else if (Platform::Input::GetKeyUp(Key)) {
        SlowMotion::RevertTimeScale();
    }
}

void SlowMotionDisabler::DisableSlowMotion() {
    SlowMotion::RevertTimeScale();
}

} // namespace Tovel::TimeEffects
