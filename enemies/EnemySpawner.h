#pragma once

#include "enemies/EnemySpawnConfig.h"

#include "flow/ILevelDependent.h"
#include "flow/seams/LevelEnemies.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Routine.h"

#include <memory>

namespace Brakka {

class EnemyManager;

// Creates the enemies of a stage from a spawn list, one at a time, just outside the visible part
// of the arena, with a cap on how many may stand on stage together. A finite list ends with
// OnSpawnFinished; an infinite one starts over for ever.
class EnemySpawner : public Platform::Component, public ILevelDependent, public StageSpawner {
public:
    Platform::Event<>& OnSpawnFinished() override { return _onSpawnFinished; }

    EnemySpawnConfig* Config() const { return _config.get(); }
    void OverrideConfig(std::shared_ptr<EnemySpawnConfig> newConfig) { _config = std::move(newConfig); }
    void OverrideSpawnConfig(const std::shared_ptr<Platform::Asset>& newConfig) override;
    int CurrentIndex() const { return _currentIndex; }

    LevelConfig* GetLevelConfig() const override { return _levelConfig.Get(); }
    void SetLevelConfig(LevelConfig* config) override;
    void Initialized() override;

    // Starts the list from its first entry, restarting a spawn already under way.
    void StartSpawn() override;
    void Spawn(const EnemySpawnConfig::Settings* setting);
    Platform::Vector3 GetSpawnPosition(const EnemySpawnConfig::Settings& settings) const;

    static void Describe(Platform::Fields<EnemySpawner>& f) {
        f.Add("_config", &EnemySpawner::_config)
            .Add("_spawnScreenOffset", &EnemySpawner::_spawnScreenOffset)
            .Add("_spawnOnStart", &EnemySpawner::_spawnOnStart)
            .Add("_infinite", &EnemySpawner::_infinite);
        f.Method("StartSpawn", &EnemySpawner::StartSpawn);
    }

    std::shared_ptr<EnemySpawnConfig> _config;
    // How far beyond the screen edge enemies appear, in world units.
    float _spawnScreenOffset = 2;
    bool _spawnOnStart = false;
    bool _infinite = false;

private:
    Platform::Routine SpawnRoutine();
    EnemyManager* Manager() const;
    // Ends once fewer enemies than the cap stand on stage.
    Platform::Wait WaitForRoom() const;

    Platform::Event<> _onSpawnFinished;
    Platform::RoutineHandle _spawnRoutine;
    int _currentIndex = 0;
    Platform::Ref<LevelConfig> _levelConfig;
};

} // namespace Brakka
