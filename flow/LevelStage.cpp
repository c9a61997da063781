/*
 * Runs a stage from the player's entry to its completion. The trigger starts it at once or waits
 * for the level to start; the start event then sets SpawnStage's spawner going, and FinishStage is
 * called when spawning has ended and no enemies are left. Player bounds are set at the start and
 * released at the finish.
 */
#include "flow/LevelStage.h"

#include "flow/BrakkaLevel.h"
#include "flow/LevelConfig.h"
#include "utilities/routines/RoutineWrapperMethods.h"

namespace Brakka {

using Tovel::Routines::RoutineWrapperMethods;

void LevelStage::SetLevelConfig(LevelConfig* config) {
    _levelConfig = config;
}

BrakkaLevel* LevelStage::Level() const {
    return _levelConfig ? _levelConfig->Level() : nullptr;
}

LevelPlayer* LevelStage::Player() const {
    return _levelConfig ? _levelConfig->PlayerUnit() : nullptr;
}

void LevelStage::PlayerTriggered(Platform::Component*, bool) {
    BrakkaLevel* level = Level();
    // Entry is ignored before initialisation, after a first accepted entry, and while the level
    // has a stage in progress.
    if (!_initialized || _started || !level || level->StageInProgress) return;
    if (level->LevelStarted) {
        StartStage();
    } else {
        // Walked in before the tap: the stage begins with play.
        RoutineWrapperMethods::WaitUntilAndRun(
            *this,
            [this] {
                BrakkaLevel* l = Level();
                return _initialized && l && l->LevelStarted;
            },
            [this] { StartStage(); });
    }
    // Set even when the start is only deferred, so walking in again before the tap cannot queue a
    // second start.
    _started = true;
}

void LevelStage::StartStage() {
    if (LevelPlayer* player = Player()) {
        // LevelPlayer is reached through its own interface, so the component behind it needs a
        // dynamic cast, which gives null if there is none.
        _playerBounder = dynamic_cast<Platform::Component*>(player);
        player->SetStageBounds(_playerBounds.Get(), true);
    }
    OnStageStarted.Raise(this);
}

void LevelStage::FinishStage() {
    // A stage ends once: a second report (a scripted end and a spawner's, say) would move the
    // level on by another stage and credit nothing new.
    if (_finished) return;
    _finished = true;
    if (LevelPlayer* player = Player()) player->SetStageBounds(nullptr, false);
    OnStageCompleted.Raise(this);
}

void SpawnStage::Awake() {
    if (_stage) _stage->OnStageStarted.Subscribe(this, [this](LevelStage*) { StageStarted(); });
}

void SpawnStage::OnDestroy() {
    if (_stage) _stage->OnStageStarted.Unsubscribe(this);
    if (_spawner) _spawner->OnSpawnFinished().Unsubscribe(this);
}

void SpawnStage::StageStarted() {
    if (!_spawner) return;
    // Subscribing comes first so that a spawner finishing inside StartSpawn is still heard.
    _spawner->OnSpawnFinished().Subscribe(this, [this] { SpawnFinished(); });
    _spawner->StartSpawn();
}

void SpawnStage::SpawnFinished() {
    // Dropping the subscription lets one start lead to one wait only.
    if (_spawner) _spawner->OnSpawnFinished().Unsubscribe(this);
    RoutineWrapperMethods::WaitUntilAndRun(
        *this,
        [this] {
            BrakkaLevel* level =
                _stage && _stage->GetLevelConfig() ? _stage->GetLevelConfig()->Level() : nullptr;
            LevelEnemyCounter* enemies = level ? level->EnemyManager() : nullptr;
            // The end of spawning still leaves enemies to defeat, so the stage waits for a count
            // of 0. A missing level or counter also passes, which keeps the stage from waiting
            // forever.
            return !enemies || enemies->EnemiesOnStageCount() == 0;
        },
        [this] {
            if (_stage) _stage->FinishStage();
        });
}

} // namespace Brakka
