#include "enemies/EnemyCounter.h"

#include "enemies/EnemySpawnConfig.h"
#include "enemies/EnemySpawner.h"
#include "fighters/Unit.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void EnemyCounter::Awake() {
    _spawners.clear();
    _enemiesOnStage.clear();
    if (auto* parent = _spawnersParent.Get()) {
        for (EnemySpawner* spawner : parent->GetComponentsInChildren<EnemySpawner>()) {
            if (spawner->IsEnabled()) _spawners.emplace_back(spawner);
        }
    }
    if (auto* parent = _enemiesParent.Get()) {
        for (Unit* unit : parent->GetComponentsInChildren<Unit>()) {
            if (unit->IsEnabled()) _enemiesOnStage.emplace_back(unit);
        }
    }
    _enemyCount = 0;
    for (const auto& spawner : _spawners) {
        const EnemySpawnConfig* config = spawner->Config();
        if (!config) continue;
        // A looping list still counts once.
        _enemyCount += config->SpawnCount();
        if (!HasBoss) {
            HasBoss = config->HasBoss();
            if (HasBoss) BossIcon = config->BossIcon();
        }
    }
    _enemyCount += static_cast<int>(_enemiesOnStage.size());
    Counted = true;
}

} // namespace Brakka
