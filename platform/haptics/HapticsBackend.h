#pragma once

#include "platform/haptics/HapticTypes.h"

#include <string>

namespace Platform::Haptics {

// One haptic call as the game makes it.
struct HapticRequest {
    HapticTypes type = HapticTypes::None;
    bool defaultToRegularVibrate = false; // a device without a haptics engine vibrates instead
    bool alsoRumble = false;              // a plugged-in controller rumbles too
    int controllerId = -1;                // -1: every controller
};

// Where haptic calls end up: a controller's rumble, or the recording stand-in.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Haptic(const HapticRequest& request) = 0;
    // The plain vibration of the platform.
    virtual void Vibrate() = 0;
    virtual std::string Name() const = 0;
};

} // namespace Platform::Haptics
