#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "presentation/ramp/RampSettings.h"

#include <memory>

namespace Tovel::RampShading {

// The settings asset "RampRenderSettings": holds the ramp values and pushes them into the
// global shader variables when it is loaded and at application start.
class RampRenderSettings : public Platform::Asset {
public:
    RampSettings settings;
    // The cached asset.
    static std::shared_ptr<RampRenderSettings> instance;

    // The cached asset, loaded on first use (and again on later calls while it is missing).
    static std::shared_ptr<RampRenderSettings> GetInstance();
    // Loads the asset and pushes its values; logs an error when there is none.
    static void InitializeShaders();
    // The start-up hook: pushes the values before the first scene loads.
    static void InitializeOnGameStart();
    // Registers the asset type and the start-up hook.
    static void Register();

    void OnEnable() override;
    static void Describe(Platform::Fields<RampRenderSettings>& f);
};

} // namespace Tovel::RampShading
