/*
 * Groups the level counters of the save record, all 0 by default, compares them member by member
 * and offers them by name to a visitor.
 */
#pragma once

namespace Brakka {

// Level progress. PassThrough + 1 is the level number reported outside; Level + 1 is on screen.
struct LevelInfo {
    int Level = 0;
    int Sequence = 0;
    int PassThrough = 0;
    int BonusLevelsPassed = 0;
    int LastPlayedLevel = 0;
    int AttemptsCount = 0;

    LevelInfo() = default;
    // All six parameters are int, so swapped arguments still compile: LevelInfo(3, 0, 7, 0, 2, 1)
    // sets Level to 3, PassThrough to 7 and LastPlayedLevel to 2.
    LevelInfo(int level, int sequence, int passThrough, int bonusLevelsPassed, int lastPlayedLevel,
              int attemptsCount)
        : Level(level), Sequence(sequence), PassThrough(passThrough), BonusLevelsPassed(bonusLevelsPassed),
          LastPlayedLevel(lastPlayedLevel), AttemptsCount(attemptsCount) {}

    bool operator==(const LevelInfo&) const = default;

    template <class V> void VisitFields(V& v) {
        v("Level", Level);
        v("Sequence", Sequence);
        v("PassThrough", PassThrough);
        v("BonusLevelsPassed", BonusLevelsPassed);
        v("LastPlayedLevel", LastPlayedLevel);
        v("AttemptsCount", AttemptsCount);
    }
};

} // namespace Brakka
