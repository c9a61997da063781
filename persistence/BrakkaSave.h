#pragma once

#include "persistence/CharacterUpgrade.h"
#include "persistence/EnemyUpgrade.h"
#include "persistence/LevelInfo.h"
#include "persistence/TutorialsInfo.h"

#include <vector>

namespace Brakka {

// The whole persistent state of the game. An array that was never created is simply empty: it is
// written as [] either way, and every reader treats empty as "not there yet".
struct BrakkaSave {
    ::Brakka::LevelInfo LevelInfo;
    std::vector<int> UnlockedCombos;
    std::vector<int> UnlockedRvInventoryCombos;
    bool NewComboUnlocked = false;
    std::vector<int> CombosInRotation;
    int RunNumber = 0;
    int Currency = 0;
    TutorialsInfo Tutorials;
    CharacterUpgrade Upgrades;
    ::Brakka::EnemyUpgrade EnemyUpgrade{0, 1, 0};

    int UnlockedCombosCount() const { return static_cast<int>(UnlockedCombos.size()); }

    bool operator==(const BrakkaSave&) const = default;

    template <class V> void VisitFields(V& v) {
        v("LevelInfo", LevelInfo);
        v("UnlockedCombos", UnlockedCombos);
        v("UnlockedRvInventoryCombos", UnlockedRvInventoryCombos);
        v("NewComboUnlocked", NewComboUnlocked);
        v("CombosInRotation", CombosInRotation);
        v("RunNumber", RunNumber);
        v("Currency", Currency);
        v("Tutorials", Tutorials);
        v("Upgrades", Upgrades);
        v("EnemyUpgrade", EnemyUpgrade);
    }
};

} // namespace Brakka
