#pragma once

#include "flow/ILevelDependent.h"
#include "flow/seams/LevelEnemies.h"

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"

namespace Brakka {

class BrakkaLevel;
class LevelPlayer;

// One stage of a level: starts when the player walks into its trigger zone, confines the player
// to its box while it runs, and ends when its content calls FinishStage.
class LevelStage : public Platform::Component, public ILevelDependent {
public:
    Platform::Event<LevelStage*> OnStageStarted;
    Platform::Event<LevelStage*> OnStageCompleted;

    bool PlayerInputActive() const { return _playerInputActive; }
    Platform::Component* PlayerBounder() const { return _playerBounder.Get(); }
    bool IsStarted() const { return _started; }

    LevelConfig* GetLevelConfig() const override { return _levelConfig.Get(); }
    void SetLevelConfig(LevelConfig* config) override;
    void Initialized() override { _initialized = true; }

    // Wired to the stage's trigger zone; the arguments are not used.
    void PlayerTriggered(Platform::Component* collider, bool isEnter);
    void PlayerEntered() { PlayerTriggered(nullptr, true); }
    void StartStage();
    void FinishStage();

    static void Describe(Platform::Fields<LevelStage>& f) {
        f.Add("_playerBounds", &LevelStage::_playerBounds);
        f.Add("_playerInputActive", &LevelStage::_playerInputActive);
        f.Method("PlayerTriggered", &LevelStage::PlayerTriggeredFromScene);
        f.Method("StartStage", &LevelStage::StartStage);
        f.Method("FinishStage", &LevelStage::FinishStage);
    }

    Platform::Ref<Platform::Component> _playerBounds;
    bool _playerInputActive = true;

private:
    void PlayerTriggeredFromScene(bool isEnter) { PlayerTriggered(nullptr, isEnter); }
    BrakkaLevel* Level() const;
    LevelPlayer* Player() const;

    Platform::Ref<Platform::Component> _playerBounder;
    bool _initialized = false;
    bool _started = false;
    bool _finished = false;
    Platform::Ref<LevelConfig> _levelConfig;
};

// Runs a spawner when its stage starts, and finishes the stage once everything spawned is gone.
class SpawnStage : public Platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<SpawnStage>& f) {
        f.Add("_stage", &SpawnStage::_stage);
        f.Add("_spawner", &SpawnStage::_spawner);
    }

    Platform::Ref<LevelStage> _stage;
    Platform::Ref<StageSpawner> _spawner;

private:
    void StageStarted();
    void SpawnFinished();
};

} // namespace Brakka
