#include "app/GameTypes.h"

#include "combat/CombatTypes.h"
#include "fighters/FighterTypes.h"
#include "platform/ui/UiRegistration.h"
#include "utilities/slow_motion/SlowMotionTypes.h"

namespace Brakka {

void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Platform::RegisterUiTypes();
    Tovel::TimeEffects::RegisterSlowMotionTypes();
    RegisterFighterTypes();
    RegisterCombatTypes();
}

} // namespace Brakka
