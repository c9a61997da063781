#pragma once

#include <cstdint>

namespace Brakka {

// The pop-ups of the finish screens.
enum class NotificationType : std::int32_t {
    Revive = 0,
    ComboUnlocked = 1,
    AddMoney = 2,
    WatchRVForBonusLvl = 3,
    WatchRVForCombo = 4,
    FinishButton = 5,
    ComboProgressbar = 6,
    AddedMoney = 7,
    FreeBonusLvl = 8,
};

// The screen a pop-up belongs to; also the index of the screen's order in the manager.
enum class ShowOnScreen : std::int32_t { WinScreen = 0, LoseScreen = 1 };

} // namespace Brakka
