#pragma once

#include "platform/sdk/SdkTypes.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Platform::Sdk {

// The social SDK: initialised once (it completes some real time later, on a frame of the
// stand-ins), then told of app activations and app events.
class SocialSdk {
public:
    static bool IsInitialized();
    // Starts initialising; onInitComplete is called once, when it completes. A call while one
    // is under way, or after it completed, is ignored with a warning (its callback never runs).
    static void Init(std::function<void()> onInitComplete);
    // Both throw std::logic_error before the initialisation has completed, as the real SDK does.
    static void ActivateApp();
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            const std::map<std::string, KitValue>& parameters);
};

// Completes a pending initialisation when due; SdkRuntime calls it every frame.
void TickSocialSdk();
// Forgets everything (a fresh application run).
void ResetSocialSdk();

} // namespace Platform::Sdk
