/*
 * Keeps the level's progress in public flags and an index, which its methods write and other code
 * polls. The start, end and revive methods are also registered by name in Describe, so content can
 * call them. The private references to the player are filled when the level is initialised and are
 * null before that.
 */
#pragma once

#include "flow/LevelConfig.h"
#include "flow/levels/LevelBase.h"
#include "flow/seams/LevelEnemies.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <vector>

namespace Brakka {

// A forward declaration will do, since the type is used here only by reference and inside Ref;
// BrakkaLevel.cpp includes the full one.
class LevelStage;

// The running level: initialises what depends on it, collects its stages, follows them and the
// player's death, and keeps the flags the rest of the game polls.
class BrakkaLevel : public Tovel::Levels::LevelBase {
public:
    Platform::Transform* PlayerSpawn() const {
        return _playerSpawn ? &_playerSpawn->GetTransform() : nullptr;
    }
    LevelEnemyCounter* EnemyManager() const { return _enemyManager.Get(); }
    Platform::Transform* EnemiesParent() const;
    Platform::Transform* TrashBin() const { return _trashBin ? &_trashBin->GetTransform() : nullptr; }
    LevelPlayer* PlayerInput() const { return _playerInput.Get(); }
    // Null when the base config is unset or of another type.
    LevelConfig* GetLevelConfig() const { return dynamic_cast<LevelConfig*>(BaseConfig()); }

    std::vector<Platform::Ref<LevelStage>> Stages;
    // Equals Stages.size() once the last stage is done, so compare it with the size before
    // indexing.
    int CurrentStageIndex = 0;
    bool LevelStarted = false;
    bool StageInProgress = false;
    bool IsFinished = false;
    bool PlayerIsDead = false;
    // Read it together with IsFinished, because false also stands for a level that is still
    // running.
    bool HasPlayerWon = false;
    bool IsInitialized = false;

    void StartLevel();
    void LevelCompleted();
    void LevelFailed();
    void PlayerDead();
    void PlayerRevive();
    void StageStarted(LevelStage& stage);
    void StageCompleted(LevelStage& stage);
    void MovePlayerToNextStage();
    std::vector<ILevelDependent*> FindDependencies();
    Platform::Routine WaitUntilLevelStarted();

    void OnDestroy() override;

    static void Describe(Platform::Fields<BrakkaLevel>& f) {
        f.Inherit<LevelBase>("LevelBase");
        f.Add("_playerSpawn", &BrakkaLevel::_playerSpawn);
        f.Add("_enemyManager", &BrakkaLevel::_enemyManager);
        f.Add("_trashBin", &BrakkaLevel::_trashBin);
        f.Method("StartLevel", &BrakkaLevel::StartLevel);
        f.Method("LevelCompleted", &BrakkaLevel::LevelCompleted);
        f.Method("LevelFailed", &BrakkaLevel::LevelFailed);
        f.Method("PlayerRevive", &BrakkaLevel::PlayerRevive);
    }

    Platform::Ref<Platform::GameObject> _playerSpawn;
    Platform::Ref<LevelEnemyCounter> _enemyManager;
    Platform::Ref<Platform::GameObject> _trashBin;

protected:
    void Initialized() override;

private:
    void Unsubscribe();

    Platform::Ref<LevelPlayer> _playerInput;
    // Initialized sets this and _playerInput to the same player; this one tells Unsubscribe whose
    // OnDeath to leave.
    Platform::Ref<LevelPlayer> _deathSource;
};

} // namespace Brakka
