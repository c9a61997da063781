#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Event.h"

#include <memory>

namespace Brakka {

// What stages need from the level's enemy manager.
class LevelEnemyCounter {
public:
    virtual ~LevelEnemyCounter() = default;
    virtual int EnemiesOnStageCount() const = 0;
};

// What a spawn stage needs from its spawner.
class StageSpawner {
public:
    virtual ~StageSpawner() = default;
    virtual void StartSpawn() = 0;
    // Raised once everything has been spawned.
    virtual Platform::Event<>& OnSpawnFinished() = 0;
    // Replaces the spawn list (the development builds' test spawn); a spawner that cannot use the
    // asset says so and keeps its own.
    virtual void OverrideSpawnConfig(const std::shared_ptr<Platform::Asset>&) {}
};

} // namespace Brakka
