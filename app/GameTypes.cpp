#include "app/GameTypes.h"

#include "flow/FlowTypes.h"
#include "platform/ui/UiRegistration.h"
#include "utilities/slow_motion/SlowMotionTypes.h"

namespace Brakka {

void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Platform::RegisterUiTypes();
    Tovel::TimeEffects::RegisterSlowMotionTypes();
    RegisterFlowTypes();
}

} // namespace Brakka
