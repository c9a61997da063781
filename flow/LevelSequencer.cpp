/*
 * Tracks the ordinary level position in a static working copy and in the save. PreInitialize
 * bounds the sequence, and BeforeLevelLoad then bounds the level. A win writes the next position
 * to the save alone, and the working copy takes it up at the next BeforeLevelLoad.
 */
#include "flow/LevelSequencer.h"

#include "persistence/GameSaver.h"
#include "platform/core/Saturating.h"

namespace Brakka {

Brakka::LevelInfo LevelSequencer::levelInfo;
int LevelSequencer::SequencesCount = 0;
int LevelSequencer::LevelsCount = 0;
bool LevelSequencer::LevelLoaded = false;
bool BonusLvlManager::BonusLvlActivated = false;

void LevelSequencer::PreInitialize(int sequencesCount) {
    SequencesCount = sequencesCount;
    // The flag is static, so a value left from an earlier scene would release waiters too early.
    LevelLoaded = false;
    BrakkaSave& save = GameSaver::Save();
    levelInfo = save.LevelInfo;
    if (levelInfo.Sequence >= sequencesCount) levelInfo.Sequence = 0;
    save.LevelInfo = levelInfo;
    save.RunNumber = Platform::SaturatingAdd(save.RunNumber, 1);
    GameSaver::SaveChanged();
}

void LevelSequencer::BeforeLevelLoad(int levelsCount) {
    LevelsCount = levelsCount;
    BrakkaSave& save = GameSaver::Save();
    levelInfo = save.LevelInfo;
    // The level list may have shrunk since the save was written.
    if (levelInfo.Level >= levelsCount) levelInfo.Level = 0;
    save.LevelInfo = levelInfo;
    GameSaver::SaveChanged();
}

// Steps on from the working copy, using the counts stored by the two setup calls. With 5 levels
// and 2 sequences, level 4 of sequence 0 leads to level 0 of sequence 1, and level 4 of sequence 1
// to level 0 of sequence 0.
void LevelSequencer::NewLevelAchieved() {
    int next = levelInfo.Level + 1;
    int sequence = levelInfo.Sequence;
    if (next >= LevelsCount) {
        sequence = sequence + 1 < SequencesCount ? sequence + 1 : 0;
        next = 0;
    }
    BrakkaSave& save = GameSaver::Save();
    save.LevelInfo.Level = next;
    save.LevelInfo.Sequence = sequence;
    save.LevelInfo.PassThrough = Platform::SaturatingAdd(save.LevelInfo.PassThrough, 1);
    GameSaver::SaveChanged();
}

void LevelSequencer::BonusLevelPassed() {
    Brakka::LevelInfo& info = GameSaver::Save().LevelInfo;
    info.BonusLevelsPassed = Platform::SaturatingAdd(info.BonusLevelsPassed, 1);
    GameSaver::SaveChanged();
}

Platform::Routine LevelSequencer::WaitUntilLevelLoad() {
    co_await Platform::Wait::Until([] { return LevelLoaded; });
}

} // namespace Brakka
