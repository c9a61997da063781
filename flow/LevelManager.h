/*
 * Binds the generic level manager to this game's level and config types, and adds a second level
 * list for bonus plays with its own current index.
 */
#pragma once

#include "flow/BrakkaLevel.h"
#include "flow/LevelConfig.h"
#include "flow/levels/LevelManagerGeneric.h"

namespace Brakka {

class LevelManager : public Tovel::Levels::LevelManagerGeneric<BrakkaLevel, LevelConfig> {
public:
    Tovel::Levels::LevelContainer* BonusLevelContainer() const { return _bonusLvlsContainer.get(); }
    // Holds the index after cycling, not the number passed to LoadBonusLevel.
    int CurrentBonusLevelIndex = 0;

    void LoadBonusLevel(int level);

    static void Describe(Platform::Fields<LevelManager>& f) {
        f.Inherit<LevelManagerGeneric>("LevelManagerGeneric");
        f.Add("_bonusLvlsContainer", &LevelManager::_bonusLvlsContainer);
        f.Method("LoadBonusLevel", &LevelManager::LoadBonusLevel);
    }

    std::shared_ptr<Tovel::Levels::LevelContainer> _bonusLvlsContainer;
};

} // namespace Brakka
