/*
 * Adds loading from the bonus list to the generic manager, and gives the config a typed view of
 * its current level.
 */
#include "flow/LevelManager.h"

#include "platform/core/Log.h"

namespace Brakka {

// Null when no level is set or it is of another type.
BrakkaLevel* LevelConfig::Level() const {
    return dynamic_cast<BrakkaLevel*>(CurrentLevel());
}

void LevelManager::LoadBonusLevel(int level) {
    CurrentBonusLevelIndex = GetLevelIndexCycled(level, _bonusLvlsContainer.get());
    if (!_bonusLvlsContainer) {
        Platform::Log::Error("Level manager on '" + GetGameObject().GetName() + "' has no bonus level list");
        return;
    }
    if (auto scene = _bonusLvlsContainer->GetLevelScene(CurrentBonusLevelIndex)) LoadLevelScene(*scene);
}

} // namespace Brakka
