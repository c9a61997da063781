/*
 * Sends each level event twice: to the kit with the plain number, then to the analytics SDK with a
 * text made of prefix and padded number.
 */
#include "monetisation/calls/VassikKitAnalyticsCalls.h"

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/VassikKit.h"

#include <cstdlib>

namespace Tovel::VassikKitCalls {

using Platform::Sdk::AnalyticsSdk;
using Platform::Sdk::ProgressionStatus;
using Platform::Sdk::VassikKit;

std::string VassikKitAnalyticsCalls::GaLevelPrefix() {
    // An empty override counts too: level 7 then becomes just "007".
    return OverrideGaPrefix ? GaPrefixOverride : "level";
}

std::string VassikKitAnalyticsCalls::FormatD3(int number) {
    // Widened before the sign is dropped, since the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(number)));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    // The sign is not counted among the three digits: -7 gives "7", then "007", then "-007".
    return number < 0 ? "-" + digits : digits;
}

std::string VassikKitAnalyticsCalls::GetGALevelString(int level) {
    return GaLevelPrefix() + FormatD3(level);
}

void VassikKitAnalyticsCalls::LevelStarted(int level) {
    VassikKit::LevelStarted(level);
    AnalyticsSdk::AddProgressionEvent(ProgressionStatus::Start, GetGALevelString(level));
}

void VassikKitAnalyticsCalls::LevelComplete(int level) {
    VassikKit::LevelComplete(level);
    AnalyticsSdk::AddProgressionEvent(ProgressionStatus::Complete, GetGALevelString(level));
}

void VassikKitAnalyticsCalls::LevelFailed(int level) {
    VassikKit::LevelFailed(level);
    AnalyticsSdk::AddProgressionEvent(ProgressionStatus::Fail, GetGALevelString(level));
}

} // namespace Tovel::VassikKitCalls
