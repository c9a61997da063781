#include "platform/haptics/RecordedHaptics.h"

#include "platform/sdk/SdkEventLog.h"

namespace Platform::Haptics {

void RecordedHaptics::Haptic(const HapticRequest& request) {
    Sdk::SdkEventLog::Append(SdkName, "Haptic",
                             {{"type", HapticTypeName(request.type)},
                              {"defaultToRegularVibrate", request.defaultToRegularVibrate},
                              {"alsoRumble", request.alsoRumble},
                              {"controllerId", request.controllerId}});
}

void RecordedHaptics::Vibrate() {
    Sdk::SdkEventLog::Append(SdkName, "Vibrate");
}

} // namespace Platform::Haptics
