#pragma once

#include "platform/core/Event.h"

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
};

} // namespace Brakka
