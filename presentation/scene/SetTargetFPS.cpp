/*
 * Adds a start-up hook that passes the target frame rate to the engine.
 */
#include "presentation/scene/SetTargetFPS.h"

#include "platform/core/StartupHooks.h"
#include "platform/core/Time.h"

namespace Brakka {

void SetTargetFPS::AddStartupHook() {
    Platform::StartupHooks::Add([] { Platform::Time::SetTargetFrameRate(TargetFrameRate); });
}

} // namespace Brakka
