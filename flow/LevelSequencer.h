#pragma once

#include "persistence/LevelInfo.h"

#include "platform/core/Routine.h"

namespace Brakka {

// Chooses the next ordinary level from the save, advances and wraps it on a win, and counts runs,
// passes and bonus passes. Static: it outlives scene reloads.
class LevelSequencer {
public:
    static Brakka::LevelInfo& LevelInfo() { return levelInfo; }
    static void SetLevelInfo(const Brakka::LevelInfo& value) { levelInfo = value; }
    static int SequencesCount;
    static int LevelsCount;
    static bool LevelLoaded;
    static bool IsLastInSequence() { return LevelsCount == levelInfo.Level + 1; }

    static void PreInitialize(int sequencesCount);
    static void BeforeLevelLoad(int levelsCount);
    static void AfterLevelLoaded() { LevelLoaded = true; }
    static void LevelUnloaded() { LevelLoaded = false; }
    static void NewLevelAchieved();
    static void BonusLevelPassed();
    static Platform::Routine WaitUntilLevelLoad();

private:
    static Brakka::LevelInfo levelInfo;
};

// Whether the current or next play is a bonus level; lives for the whole process.
class BonusLvlManager {
public:
    static bool BonusLvlActivated;
};

} // namespace Brakka
