/*
 * Components that show, hide or signal things by level progress. The pass-count gates compare the
 * save's PassThrough with a threshold, and a bonus play replaces that comparison with a fixed
 * choice. The others follow a stage's completion event, the last result, or the running level,
 * which two routines begun in Start poll through the level manager.
 */
#include "flow/LevelConditionals.h"

#include "flow/GameController.h"
#include "flow/LevelSequencer.h"
#include "persistence/GameSaver.h"

#include "platform/core/GameObject.h"

namespace Brakka {

namespace {
int LevelsPassed() {
    return GameSaver::Save().LevelInfo.PassThrough;
}

// During a bonus play the designer's bonus choice decides alone.
bool ShownAfter(int levelsPassedCount, bool showOnBonusLevel) {
    if (BonusLvlManager::BonusLvlActivated) return showOnBonusLevel;
    // The threshold is inclusive: with 3, the gate stays hidden at 2 passes and shows at 3.
    return LevelsPassed() >= levelsPassedCount;
}
} // namespace

void ActivateAfterLevelsPassed::CheckNeedToShow(bool parentIsActive) {
    // An inactive parent leaves the gate in its present state rather than hiding it.
    if (!parentIsActive || !_activatable) return;
    _activatable->SetActive(ShownAfter(_levelsPassedCount, _showOnBonusLevel));
}

void ActivateAfterLevelsPassed::OnEnable() {
    if (_activateOnEnable) CheckNeedToShow(true);
}

// The strict comparison makes this the complement of the "after" gate: with a threshold of 3 it
// shows at 2 passes and hides at 3.
void ActivateBeforeLevelsPassed::CheckNeedToShow(bool) {
    if (!_activatable) return;
    const bool show =
        BonusLvlManager::BonusLvlActivated ? _showOnBonusLevel : LevelsPassed() < _levelsPassedCount;
    _activatable->SetActive(show);
}

void ActivateBeforeLevelsPassed::OnEnable() {
    if (_activateOnEnable) CheckNeedToShow(false);
}

void ShowAfterLevelsPassed::CheckNeedToShow(bool parentIsActive) {
    if (!parentIsActive) return;
    GetGameObject().SetActive(ShownAfter(_levelsPassedCount, _showOnBonusLevel));
}

void ActivateAfterStage::Awake() {
    if (!_stageTrigger) return;
    _stageTrigger->OnStageCompleted.Subscribe(this, [this](LevelStage*) {
        if (_objectToActivate) _objectToActivate->SetActive(true);
    });
}

// The stage lives in the same level scene, but a listener that outlives its owner must never run.
void ActivateAfterStage::OnDestroy() {
    if (_stageTrigger) _stageTrigger->OnStageCompleted.Unsubscribe(this);
}

// The result is read at each call, so HasPlayerWon has to be set before the request arrives.
void PlayerWinConditional::SetActive(bool isActive) {
    const auto& picked = GameController::HasPlayerWon ? _onWin : _onLose;
    if (picked) picked->SetActive(isActive);
}

void OnLevelWinEvent::Start() {
    StartRoutine(Watch());
}

Platform::Routine OnLevelWinEvent::Watch() {
    // Without this first wait, the next one would end at once, because it also accepts a missing
    // level.
    co_await Platform::Wait::Until([this] { return _levelManager && _levelManager->Level(); });
    // A level that goes away ends the wait too; the check below keeps that case from firing the
    // event.
    co_await Platform::Wait::Until(
        [this] { return !_levelManager || !_levelManager->Level() || _levelManager->Level()->HasPlayerWon; });
    if (_levelManager && _levelManager->Level()) OnLevelFinished.Invoke();
}

void OnLevelFailEvent::Start() {
    StartRoutine(Watch());
}

Platform::Routine OnLevelFailEvent::Watch() {
    co_await Platform::Wait::Until([this] { return _levelManager && _levelManager->Level(); });
    co_await Platform::Wait::Until(
        [this] { return !_levelManager || !_levelManager->Level() || _levelManager->Level()->IsFinished; });
    BrakkaLevel* level = _levelManager ? _levelManager->Level() : nullptr;
    // IsFinished does not tell a win from a loss, so a win is filtered out here.
    if (level && !level->HasPlayerWon) OnlevelFailed.Invoke();
}

} // namespace Brakka
