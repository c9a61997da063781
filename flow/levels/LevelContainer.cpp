/*
 * Finds a level scene by position, with indices beyond either end pulled to the nearest entry.
 */
#include "flow/levels/LevelContainer.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Tovel::Levels {

std::optional<SceneField> LevelContainer::GetLevelScene(int index) const {
    // Checked first because an empty list would give std::clamp an upper bound of -1, below its
    // lower bound.
    if (levels.empty()) {
        Platform::Log::Error("Level list '" + GetName() + "' is empty: there is no level " +
                             std::to_string(index) + " to load");
        return std::nullopt;
    }
    return levels[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))];
}

} // namespace Tovel::Levels
