#include "platform/haptics/RecordedHaptics.h"

#include "platform/sdk/SdkEventLog.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace Platform::Haptics {

// Written by hand into a buffer, the same record the JSON writer makes: haptics fire during the
// fight, and building JSON there would allocate each time. The type names are plain words.
void RecordedHaptics::Haptic(const HapticRequest& request) {
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    std::array<char, 256> line{};
    const int length = std::snprintf(
        line.data(), line.size(),
        R"({"sdk":"%s","call":"Haptic","type":"%s","defaultToRegularVibrate":%s,"alsoRumble":%s,"controllerId":%d})",
        SdkName, HapticTypeName(request.type).c_str(), flag(request.defaultToRegularVibrate),
        flag(request.alsoRumble), request.controllerId);
    if (length <= 0 || static_cast<std::size_t>(length) >= line.size()) return;
    Sdk::SdkEventLog::AppendLine(std::string_view(line.data(), static_cast<std::size_t>(length)));
}

void RecordedHaptics::Vibrate() {
    Sdk::SdkEventLog::Append(SdkName, "Vibrate");
}

} // namespace Platform::Haptics
