#pragma once

#include <functional>

namespace Brakka {

// The two counters of the save record's level progress that adverts and analytics report.
struct LevelProgressCounters {
    int PassThrough = 0;
    int BonusLevelsPassed = 0;
};

// Where those counters are read, at the moment of each call: the save record by default.
class LevelProgress {
public:
    static LevelProgressCounters Read();
    // Replaces the source (tests, tools); an empty function restores the save record.
    static void SetSource(std::function<LevelProgressCounters()> source);
};

} // namespace Brakka
