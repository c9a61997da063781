/*
 * Loads the ramp settings asset through a static cache and sends its values to the shaders, once
 * from a start-up hook and again whenever such an asset is enabled. Register has to run before the
 * start-up hooks do, as it adds that hook.
 */
#include "presentation/ramp/RampRenderSettings.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/TypeRegistry.h"

namespace Tovel::RampShading {

std::shared_ptr<RampRenderSettings> RampRenderSettings::instance;

std::shared_ptr<RampRenderSettings> RampRenderSettings::GetInstance() {
    if (!instance) instance = Platform::Resources::Load<RampRenderSettings>("RampRenderSettings");
    return instance;
}

void RampRenderSettings::InitializeShaders() {
    auto asset = GetInstance();
    if (!asset) {
        Platform::Log::Error("Can't find ramp settings in resources");
        return;
    }
    asset->settings.UpdateShaderSettings();
}

void RampRenderSettings::InitializeOnGameStart() {
    InitializeShaders();
}

void RampRenderSettings::Register() {
    static bool registered = false;
    // The type is registered on every call, but the flag lets the hook be added only once.
    Platform::TypeRegistry::Global().RegisterAsset<RampRenderSettings>("RampRenderSettings");
    if (registered) return;
    registered = true;
    Platform::StartupHooks::Add(&RampRenderSettings::InitializeOnGameStart);
}

void RampRenderSettings::OnEnable() {
    // Pushes this object's own values rather than going through GetInstance, so it does not depend
    // on the cache being filled.
    settings.UpdateShaderSettings();
}

void RampRenderSettings::Describe(Platform::Fields<RampRenderSettings>& f) {
    f.Add("settings", &RampRenderSettings::settings);
}

} // namespace Tovel::RampShading
