#pragma once

namespace Brakka {

// The game's level events: the kit hears first, then the analytics SDK as a progression event.
// Numbers are read from the save record at the moment of the call, so a completion carries the
// number of its start as long as it is sent before the counters advance.
class BrakkaAnalytics {
public:
    static void LevelStarted();
    static void LevelCompleted();
    static void LevelFailed();
    static void BonusLevelStarted();
    static void BonusLevelCompleted();
    static void BonusLevelFailed();
    // The 1-based number of the bonus level being played.
    static int GetCurrentBonusLevel();
};

} // namespace Brakka
