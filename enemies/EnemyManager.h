#pragma once

#include "enemies/EnemyCounter.h"
#include "fighters/input/InputHandler.h"

#include "combat/health/DamageArgs.h"
#include "flow/ILevelDependent.h"
#include "flow/seams/LevelEnemies.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Resources.h"
#include "platform/core/WiredEvent.h"

#include <memory>
#include <vector>

namespace Brakka {

class EnemyCounter;
class LevelConfig;
class Unit;
namespace HealthSystems {
class BrakkaHealthSystem;
}

// The level's registry of enemies. Its object is the enemies parent: every enemy of the level,
// placed or spawned, is a direct child of it. It keeps the enemies that are on stage (alive and in
// play), tells when one is added or dies, and finds the closest enemy on a side of the player.
class EnemyManager : public Platform::Component, public ILevelDependent, public LevelEnemyCounter {
public:
    Platform::WiredEvent<HealthSystems::BrakkaHealthSystem*> OnEnemyAdded;
    Platform::WiredEvent<> OnEnemyDead;

    Brakka::EnemyCounter* EnemyCounter() const { return _enemyCounter.Get(); }
    const std::vector<Platform::Ref<HealthSystems::BrakkaHealthSystem>>& EnemiesOnStage() const {
        return _enemiesOnStage;
    }
    int EnemiesOnStageCount() const override { return static_cast<int>(_enemiesOnStage.size()); }
    Platform::Transform* EnemyParent() const;
    // The player's fighter, once the level has handed its config over.
    Unit* Player() const;

    LevelConfig* GetLevelConfig() const override { return _levelConfig.Get(); }
    void SetLevelConfig(LevelConfig* config) override;
    // Hands the level to every placed enemy, which lets its behaviour begin.
    void Initialized() override;

    // A copy of the enemy template at the position under the enemies parent, initialised but not
    // yet registered.
    Unit* CreateEnemy(const std::shared_ptr<Platform::Template>& unit, const Platform::Vector3& position);
    void RegisterEnemyOnStage(Unit& enemy);
    void EnemyDead(const HealthSystems::DamageArgs& args);

    Unit* GetClosestEnemy(InputHandler::InputArea area) const;
    Unit* GetClosestRight() const;
    Unit* GetClosestLeft() const;

    void OnDestroy() override;

    static void Describe(Platform::Fields<EnemyManager>& f) {
        f.Add("_enemyCounter", &EnemyManager::_enemyCounter)
            .Add("OnEnemyAdded", &EnemyManager::OnEnemyAdded)
            .Add("OnEnemyDead", &EnemyManager::OnEnemyDead);
    }

    Platform::Ref<Brakka::EnemyCounter> _enemyCounter;

private:
    std::vector<Unit*> Candidates() const;

    std::vector<Platform::Ref<HealthSystems::BrakkaHealthSystem>> _enemiesOnStage;
    Platform::Ref<LevelConfig> _levelConfig;
};

} // namespace Brakka
