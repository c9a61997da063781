#include "enemies/EnemyCounter.h"

#include "enemies/EnemySpawnConfig.h"
#include "enemies/EnemySpawner.h"
#include "fighters/Unit.h"
#include "platform/core/GameObject.h"

namespace Brakka {

namespace {
// Active as the finished scene will be: while a scene is being built, objects below the one being
// created may not have been switched on yet, so the flags are read up to the searched parent.
bool ActiveBelow(const Platform::Component& component, const Platform::GameObject& parent) {
    if (!component.IsEnabled()) return false;
    for (const Platform::Transform* t = &component.GetTransform(); t; t = t->GetParent()) {
        if (!t->GetGameObject().IsActiveSelf()) return false;
        if (&t->GetGameObject() == &parent) return true;
    }
    return true;
}

template <class T> void CollectActive(Platform::GameObject* parent, std::vector<Platform::Ref<T>>& out) {
    out.clear();
    if (!parent) return;
    for (T* found : parent->GetComponentsInChildren<T>(true)) {
        if (ActiveBelow(*found, *parent)) out.emplace_back(found);
    }
}
} // namespace

void EnemyCounter::Awake() {
    CollectActive(_spawnersParent.Get(), _spawners);
    CollectActive(_enemiesParent.Get(), _enemiesOnStage);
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
