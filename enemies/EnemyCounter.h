#pragma once

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <vector>

namespace Brakka {

class EnemySpawner;
class Unit;

// How many enemies the level holds in all, and whether one of its lists has a boss: counted once
// when the level is created, before anything starts.
class EnemyCounter : public Platform::Component {
public:
    int EnemyCount() const { return _enemyCount; }
    bool Counted = false;
    bool HasBoss = false;
    std::shared_ptr<Platform::Sprite> BossIcon;

    void Awake() override;

    static void Describe(Platform::Fields<EnemyCounter>& f) {
        f.Add("_spawnersParent", &EnemyCounter::_spawnersParent)
            .Add("_enemiesParent", &EnemyCounter::_enemiesParent);
    }

    Platform::Ref<Platform::GameObject> _spawnersParent;
    Platform::Ref<Platform::GameObject> _enemiesParent;

private:
    std::vector<Platform::Ref<EnemySpawner>> _spawners;
    std::vector<Platform::Ref<Unit>> _enemiesOnStage;
    int _enemyCount = 0;
};

} // namespace Brakka
