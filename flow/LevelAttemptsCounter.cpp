#include "flow/LevelAttemptsCounter.h"
#include "platform/core/Saturating.h"

#include "flow/LevelSequencer.h"
#include "persistence/GameSaver.h"

namespace Brakka {

bool LevelAttemptsCounter::Calculated = false;

int LevelAttemptsCounter::LastPlayed() {
    return GameSaver::Save().LevelInfo.LastPlayedLevel;
}

void LevelAttemptsCounter::SetLastPlayed(int value) {
    GameSaver::Save().LevelInfo.LastPlayedLevel = value;
    GameSaver::SaveChanged();
}

int LevelAttemptsCounter::GetAttemptsCount() {
    return GameSaver::Save().LevelInfo.AttemptsCount;
}

void LevelAttemptsCounter::SetAttemptsCount(int value) {
    GameSaver::Save().LevelInfo.AttemptsCount = value;
    GameSaver::SaveChanged();
}

void LevelAttemptsCounter::Awake() {
    if (!_levelManager) return;
    _levelManager->OnLevelLoaded.Subscribe(this, [this](BrakkaLevel* level) {
        if (level) StartRoutine(Count(Platform::Ref<BrakkaLevel>(level)));
    });
}

void LevelAttemptsCounter::OnDestroy() {
    if (_levelManager) _levelManager->OnLevelLoaded.Unsubscribe(this);
}

Platform::Routine LevelAttemptsCounter::Count(Platform::Ref<BrakkaLevel> level) {
    Calculated = false;
    // A new level number begins at attempt 1; so does the first level of a fresh save, whose
    // last played number already equals the current one but whose count is still 0.
    if (LastPlayed() != GameSaver::Save().LevelInfo.PassThrough || GetAttemptsCount() < 1)
        SetAttemptsCount(1);
    const int playedPassThrough = GameSaver::Save().LevelInfo.PassThrough;
    // Polled rather than a capturing wait predicate (see the level manager's load routine).
    while (level && !level->IsFinished)
        co_await Platform::Wait::NextFrame();
    if (!level) co_return;
    SetLastPlayed(playedPassThrough);
    if (!level->HasPlayerWon) SetAttemptsCount(Platform::SaturatingAdd(GetAttemptsCount(), 1));
    Calculated = true;
}

void LevelIndex::OnEnable() {
    StartRoutine(ShowWhenLoaded());
}

Platform::Routine LevelIndex::ShowWhenLoaded() {
    while (!LevelSequencer::LevelLoaded)
        co_await Platform::Wait::NextFrame();
    if (!_levelLabel) co_return;
    if (BonusLvlManager::BonusLvlActivated) {
        _levelLabel->SetText("Bonus Level");
    } else {
        _levelLabel->SetText("Level " + std::to_string(LevelSequencer::LevelInfo().Level + 1));
    }
}

} // namespace Brakka
