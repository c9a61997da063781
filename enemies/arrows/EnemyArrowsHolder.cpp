/*
 * Gives enemies an arrow on the side where they stand and keeps those that came close in a waiting
 * list until they are far again. After Start, one routine waits for the level to be initialized,
 * Initialize then connects to the enemy manager and finds the player, and a second routine shows
 * the enemies already on stage once the level has started. EnemyArrow feeds the waiting list
 * through AddToNotShowed, and Update empties it. The lists, the player and the distance are
 * static, so arrows reach them without a holder instance.
 */
#include "enemies/arrows/EnemyArrowsHolder.h"

#include "enemies/EnemyManager.h"
#include "flow/LevelConfig.h"
#include "flow/seams/LevelPlayer.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Brakka {

float EnemyArrowsHolder::DisableDistance = 0;
Platform::Ref<Platform::GameObject> EnemyArrowsHolder::_playerTransform;
EnemyArrowsHolder::EnemySet EnemyArrowsHolder::_notShowedEnenmies;
EnemyArrowsHolder::EnemySet EnemyArrowsHolder::_showedEnenmies;

namespace {
bool Contains(const EnemyArrowsHolder::EnemySet& set, const HealthSystems::BrakkaHealthSystem* enemy) {
    return std::any_of(set.begin(), set.end(), [enemy](const auto& e) { return e.Get() == enemy; });
}
// The holder's static subscriptions to deaths need an owner key of their own.
const int kNotShowedOwner = 0;
} // namespace

Platform::Transform* EnemyArrowsHolder::PlayerTransform() {
    Platform::GameObject* player = _playerTransform.Get();
    return player ? &player->GetTransform() : nullptr;
}

void EnemyArrowsHolder::Awake() {
    // The lists are static and outlive any one holder, so entries from an earlier level are
    // dropped here.
    _notShowedEnenmies.clear();
    _showedEnenmies.clear();
}

void EnemyArrowsHolder::Start() {
    // Arrows read the static copy, while Update reads the field; they agree as long as the field
    // is not changed after this.
    DisableDistance = _disableDistance;
    StartRoutine(WaitForLevel());
}

Platform::Routine EnemyArrowsHolder::WaitForLevel() {
    co_await Platform::Wait::Until([this] {
        const BrakkaLevel* level = _level.Get();
        return level && level->IsInitialized;
    });
    Initialize();
}

void EnemyArrowsHolder::Initialize() {
    BrakkaLevel* level = _level.Get();
    if (!level) return;
    if (auto* manager = dynamic_cast<Brakka::EnemyManager*>(level->EnemyManager())) {
        // The holder is passed as the listener key, which OnDestroy uses to remove this handler.
        manager->OnEnemyAdded.AddListener([this](HealthSystems::BrakkaHealthSystem* e) { ShowEnemy(e); },
                                          this);
        _enemyManager = manager;
    }
    LevelConfig* config = level->GetLevelConfig();
    LevelPlayer* player = config ? config->PlayerUnit() : nullptr;
    _playerTransform = player ? &player->PlayerTransform().GetGameObject() : nullptr;
    // Set after the player lookup, because Update does nothing until this flag is true.
    _isInitialized = true;
    StartRoutine(FillArrowsLists());
}

Platform::Routine EnemyArrowsHolder::FillArrowsLists() {
    co_await Platform::Wait::Until([this] {
        const BrakkaLevel* level = _level.Get();
        // A level that has gone also ends the wait; otherwise the routine would wait forever.
        return !level || level->LevelStarted;
    });
    if (Brakka::EnemyManager* manager = _enemyManager.Get()) {
        // The loop runs over a local copy of the list, so a change to the manager's own list does
        // not disturb it.
        const auto enemies = manager->EnemiesOnStage();
        for (const auto& enemy : enemies)
            ShowEnemy(enemy.Get());
    }
}

// Distance is not checked here: a near enemy gets an arrow too, and the arrow's own Update then
// releases it into the waiting list.
void EnemyArrowsHolder::ShowEnemy(HealthSystems::BrakkaHealthSystem* enemy) {
    Platform::Transform* player = PlayerTransform();
    if (!enemy || !player) return;
    // An enemy exactly at the player's z is shown on the left.
    if (enemy->GetTransform().GetPosition().z > player->GetPosition().z) {
        ShowEnemyAtRight(enemy);
    } else {
        ShowEnemyAtLeft(enemy);
    }
}

void EnemyArrowsHolder::ShowEnemyAtRight(HealthSystems::BrakkaHealthSystem* enemy) {
    Show(_rightArrows.Get(), enemy);
}

void EnemyArrowsHolder::ShowEnemyAtLeft(HealthSystems::BrakkaHealthSystem* enemy) {
    Show(_leftArrows.Get(), enemy);
}

void EnemyArrowsHolder::Show(ArrowsList* list, HealthSystems::BrakkaHealthSystem* enemy) {
    EnemyArrow* arrow = list ? list->GetArrow() : nullptr;
    if (arrow) arrow->SetEnemyTarget(enemy);
}

void EnemyArrowsHolder::AddToNotShowed(HealthSystems::BrakkaHealthSystem* enemy) {
    // The duplicate test keeps each enemy to one entry and one death subscription.
    if (!enemy || Contains(_notShowedEnenmies, enemy)) return;
    _notShowedEnenmies.emplace_back(enemy);
    enemy->OnDeath.Subscribe(&kNotShowedOwner, [](const HealthSystems::DamageArgs& a) { RemoveFromList(a); });
}

void EnemyArrowsHolder::RemoveFromList(const HealthSystems::DamageArgs& args) {
    HealthSystems::BrakkaHealthSystem* enemy = args.Damaged();
    if (!enemy) return;
    // AddToNotShowed subscribed under this same key; a different one would leave that handler in
    // place.
    enemy->OnDeath.Unsubscribe(&kNotShowedOwner);
    std::erase_if(_notShowedEnenmies, [enemy](const auto& e) { return e.Get() == enemy; });
}

void EnemyArrowsHolder::Update() {
    if (!_isInitialized) return;
    Platform::Transform* player = PlayerTransform();
    if (!player) return;
    const Platform::Vector3 at = player->GetPosition();
    for (const auto& entry : _notShowedEnenmies) {
        HealthSystems::BrakkaHealthSystem* enemy = entry.Get();
        // With a distance of 5, an enemy at exactly 5 stays waiting and one at 5.1 is shown.
        // EnemyArrow releases at 5 or less, so the two tests do not overlap.
        if (!enemy || glm::distance(enemy->GetTransform().GetPosition(), at) <= _disableDistance) continue;
        ShowEnemy(enemy);
        // Entries are noted here and erased after the loop, since erasing now would invalidate the
        // iteration.
        _showedEnenmies.push_back(entry);
    }
    // A re-shown enemy's death subscription goes with its entry, so coming close again does not
    // stack a second one. Enemies removed without dying leave empty entries; they go too.
    for (const auto& entry : _showedEnenmies) {
        if (HealthSystems::BrakkaHealthSystem* enemy = entry.Get())
            enemy->OnDeath.Unsubscribe(&kNotShowedOwner);
    }
    // The empty test comes first, so entries whose enemy is gone are erased without a search.
    std::erase_if(_notShowedEnenmies, [](const auto& e) { return !e || Contains(_showedEnenmies, e.Get()); });
    _showedEnenmies.clear();
}

void EnemyArrowsHolder::OnDestroy() {
    // The handler captures this holder, so it has to go before the holder does.
    if (Brakka::EnemyManager* manager = _enemyManager.Get()) manager->OnEnemyAdded.RemoveListener(this);
    for (const auto& entry : _notShowedEnenmies) {
        if (HealthSystems::BrakkaHealthSystem* enemy = entry.Get())
            enemy->OnDeath.Unsubscribe(&kNotShowedOwner);
    }
}

} // namespace Brakka
