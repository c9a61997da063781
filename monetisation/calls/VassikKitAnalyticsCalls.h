#pragma once

#include <string>

namespace Tovel::VassikKitCalls {

// Level events to the kit and, as progression events, to the analytics SDK.
class VassikKitAnalyticsCalls {
public:
    static inline bool OverrideGaPrefix = false;
    static inline std::string GaPrefixOverride = "level";

    static std::string GaLevelPrefix();
    // The prefix and the level padded with zeros to at least three digits: level007, level1234.
    static std::string GetGALevelString(int level);
    // Pads to at least three digits, as the analytics level texts are written.
    static std::string FormatD3(int number);

    // The kit's event first, then the progression event.
    static void LevelStarted(int level);
    static void LevelComplete(int level);
    static void LevelFailed(int level);
};

} // namespace Tovel::VassikKitCalls
