#include "app/GameTypes.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/ui/UiRegistration.h"
#include "utilities/slow_motion/SlowMotionTypes.h"

namespace Brakka {

void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Platform::RegisterAnimationTypes();
    Platform::RegisterUiTypes();
    Tovel::TimeEffects::RegisterSlowMotionTypes();
}

} // namespace Brakka
