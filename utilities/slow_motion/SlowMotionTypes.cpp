/*
 * Registers the slow-motion types by name and adds the start-up hook that prepares SlowMotion.
 */
#include "utilities/slow_motion/SlowMotionTypes.h"

#include "platform/core/StartupHooks.h"
#include "platform/core/TypeRegistry.h"
#include "utilities/slow_motion/ApplySlowMotion.h"
#include "utilities/slow_motion/SlowMotion.h"
#include "utilities/slow_motion/SlowMotionHotKey.h"

namespace Tovel::TimeEffects {

void RegisterSlowMotionTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    registry.RegisterAsset<SlowMotionConfig>("SlowMotionConfig");
    registry.RegisterComponent<SlowMotionApplier>("SlowMotionApplier");
    registry.RegisterComponent<SlowMotionDisabler>("SlowMotionDisabler");
    registry.RegisterComponent<SlowMotionHotKey>("SlowMotionHotKey");
    registry.RegisterObject<ApplySlowMotion>("ApplySlowMotion");
    // Lasts for the whole process, so a repeated call does not add a second hook, which would
    // create a second hot-key object.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Platform::StartupHooks::Add([] {
            // Must come before OnLoad, which then loads the settings afresh instead of using those
            // kept from before.
            SlowMotion::Reset();
            SlowMotion::OnLoad();
        });
    }
}

} // namespace Tovel::TimeEffects
