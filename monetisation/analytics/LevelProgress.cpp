/*
 * Supplies the level counters from a replaceable source function, or from the save record when
 * none is set.
 */
#include "monetisation/analytics/LevelProgress.h"

#if BRAKKA_HAS_PERSISTENCE
#include "persistence/GameSaver.h"
#endif

namespace Brakka {

namespace {
std::function<LevelProgressCounters()>& Source() {
    static std::function<LevelProgressCounters()> source;
    return source;
}

LevelProgressCounters FromSaveRecord() {
#if BRAKKA_HAS_PERSISTENCE
    const auto& info = GameSaver::Save().LevelInfo;
    return {info.PassThrough, info.BonusLevelsPassed};
#else
    return {}; // no save record in this build: a first run
#endif
}
} // namespace

LevelProgressCounters LevelProgress::Read() {
    // The source is called on every read and nothing is cached; setting an empty function brings
    // the save record back.
    return Source() ? Source()() : FromSaveRecord();
}

void LevelProgress::SetSource(std::function<LevelProgressCounters()> source) {
    Source() = std::move(source);
}

} // namespace Brakka
