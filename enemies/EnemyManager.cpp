/*
 * Keeps a list of the enemies in play by their health systems and finds the unit closest to the
 * player on either side. CreateEnemy copies a template under the enemies parent and initialises
 * it; RegisterEnemyOnStage then lists its health and listens for the death on which EnemyDead
 * takes it off again. The closest-unit search walks the children of that parent instead of the
 * list, so the two can differ. Distances are compared along z alone.
 */
#include "enemies/EnemyManager.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "enemies/PlayerLookup.h"
#include "fighters/Unit.h"
#include "flow/BrakkaLevel.h"
#include "flow/LevelConfig.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>

namespace Brakka {

void EnemyManager::SetLevelConfig(LevelConfig* config) {
    _levelConfig = config;
}

// Looked up afresh on each call, so the answer moves to the level's own parent as soon as the
// config leads to a level that has one.
Platform::Transform* EnemyManager::EnemyParent() const {
    BrakkaLevel* level = _levelConfig ? _levelConfig->Level() : nullptr;
    Platform::Transform* parent = level ? level->EnemiesParent() : nullptr;
    // Before a level has taken it over, the manager's own object is the enemies parent.
    return parent ? parent : &GetTransform();
}

Unit* EnemyManager::Player() const {
    return PlayerUnitOf(_levelConfig.Get());
}

void EnemyManager::Initialized() {
    // Copy first: an enemy may leave the parent while it is being initialised.
    const std::vector<Platform::Transform*> children = EnemyParent()->Children();
    for (Platform::Transform* child : children) {
        auto* unit = child->GetGameObject().GetComponent<Unit>();
        if (!unit) continue;
        // The config goes in first so that it is already there when the unit's Initialized runs;
        // CreateEnemy keeps the same order.
        unit->SetLevelConfig(_levelConfig.Get());
        unit->Initialized();
    }
}

Unit* EnemyManager::CreateEnemy(const std::shared_ptr<Platform::Template>& unit,
                                const Platform::Vector3& position) {
    if (!unit) return nullptr;
    Platform::GameObject* copy =
        Platform::Instantiate(unit, position, Platform::Quaternion(1, 0, 0, 0), EnemyParent());
    auto* enemy = copy ? copy->GetComponent<Unit>() : nullptr;
    if (!enemy) {
        Platform::Log::Error("Enemy template '" + unit->file +
                             "' has no Unit on its root; the copy is removed");
        // Otherwise the failed copy would stay behind as a child of the enemies parent.
        if (copy) GetGameObject().GetWorld().Destroy(*copy);
        return nullptr;
    }
    enemy->SetLevelConfig(_levelConfig.Get());
    enemy->Initialized();
    return enemy;
}

void EnemyManager::RegisterEnemyOnStage(Unit& enemy) {
    HealthSystems::BrakkaHealthSystem* health = enemy.HealthSystem();
    if (!health) return;
    // A placed enemy killed before its stage began will never die again: counting it would hold
    // the stage open for ever. (A spawned one registers before its health is set up.)
    if (health->IsInitialized() && !health->IsAlive()) return;
    for (const auto& registered : _enemiesOnStage) {
        if (registered.Get() == health) return; // registered once, counted once
    }
    _enemiesOnStage.emplace_back(health);
    health->OnDeath.Subscribe(this, [this](const HealthSystems::DamageArgs& args) { EnemyDead(args); });
    // Raised after the list has grown, so a listener reading EnemiesOnStageCount finds the new
    // enemy included.
    OnEnemyAdded.Invoke(health);
}

void EnemyManager::EnemyDead(const HealthSystems::DamageArgs& args) {
    HealthSystems::BrakkaHealthSystem* dead = args.Damaged();
    // Expired references go out along with the dead enemy. The list shrinks before OnEnemyDead is
    // raised: with three on stage, a listener already reads two.
    std::erase_if(_enemiesOnStage, [dead](const auto& h) { return !h || h.Get() == dead; });
    if (dead) dead->OnDeath.Unsubscribe(this);
    OnEnemyDead.Invoke();
}

// Gathers units in sibling order whether or not they are registered, so a placed enemy still
// waiting for its stage is among them.
std::vector<Unit*> EnemyManager::Candidates() const {
    std::vector<Unit*> units;
    for (Platform::Transform* child : EnemyParent()->Children()) {
        if (auto* unit = child->GetGameObject().GetComponent<Unit>()) units.push_back(unit);
    }
    return units;
}

Unit* EnemyManager::GetClosestEnemy(InputHandler::InputArea area) const {
    switch (area) {
    case InputHandler::InputArea::Right:
        return GetClosestRight();
    case InputHandler::InputArea::Left:
        return GetClosestLeft();
    default:
        return nullptr;
    }
}

namespace {
float Z(const Unit* unit) {
    return unit->GetTransform().GetPosition().z;
}
} // namespace

Unit* EnemyManager::GetClosestRight() const {
    Unit* player = Player();
    // Without a player the sides are split at z 0.
    const float playerZ = player ? Z(player) : 0.0f;
    Unit* best = nullptr;
    // Strictly nearer only: among equals the earlier sibling stays.
    for (Unit* unit : Candidates()) {
        // A unit exactly level with the player counts for both sides. With the player at 2 and
        // units at 5, 3 and 1, 5 is taken first, 3 replaces it and 1 is ruled out.
        if (Z(unit) >= playerZ && (!best || Z(unit) < Z(best))) best = unit;
    }
    return best;
}

Unit* EnemyManager::GetClosestLeft() const {
    Unit* player = Player();
    const float playerZ = player ? Z(player) : 0.0f;
    Unit* best = nullptr;
    for (Unit* unit : Candidates()) {
        if (Z(unit) <= playerZ && (!best || Z(unit) > Z(best))) best = unit;
    }
    return best;
}

void EnemyManager::OnDestroy() {
    for (const auto& health : _enemiesOnStage) {
        // The handlers capture this manager, so they must not outlive it.
        if (health) health->OnDeath.Unsubscribe(this);
    }
    _enemiesOnStage.clear();
}

} // namespace Brakka
