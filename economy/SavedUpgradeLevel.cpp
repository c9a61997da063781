/*
 * Forces a loaded level into its allowed range and reports only values that had to change.
 */
#include "economy/SavedUpgradeLevel.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Brakka {

bool ClampSavedUpgradeLevel(int& level, const std::string& field, int cap) {
    // std::clamp needs a low bound no greater than the high one, so a negative cap counts as 0.
    const int top = std::max(cap, 0);
    const int clamped = std::clamp(level, 0, top);
    if (clamped == level) return false;
    Platform::Log::Error("Save field " + field + " is " + std::to_string(level) + ", outside 0.." +
                         std::to_string(top) + "; clamped to " + std::to_string(clamped));
    level = clamped;
    return true;
}

} // namespace Brakka
