/*
 * Binds an arrow to one enemy, watches the distance to the player each frame and frees the arrow
 * when the enemy is near, dead or gone. The enabled flag is what ArrowsList reads to find a free
 * arrow.
 */
#include "enemies/arrows/EnemyArrow.h"

#include "enemies/arrows/EnemyArrowsHolder.h"

#include <glm/geometric.hpp>

namespace Brakka {

void EnemyArrow::Awake() {
    // The player is looked up once, so the holder must have found it before this arrow wakes for
    // distances to be measured.
    if (Platform::Transform* player = EnemyArrowsHolder::PlayerTransform())
        _playerTransform = &player->GetGameObject();
}

void EnemyArrow::SetEnemyTarget(HealthSystems::BrakkaHealthSystem* enemy) {
    _currentEnemy = enemy;
    // The arrow itself is the subscription key, which lets Clear remove exactly this handler.
    if (enemy) enemy->OnDeath.Subscribe(this, [this](const HealthSystems::DamageArgs& a) { Clear(a); });
    _enabled = true;
    Activate();
}

void EnemyArrow::Clear() {
    _enabled = false;
    if (auto* enemy = _currentEnemy.Get()) enemy->OnDeath.Unsubscribe(this);
    _currentEnemy = nullptr;
    Deactivate();
}

void EnemyArrow::Activate() {
    if (auto* icon = _icon.Get()) icon->SetActive(true);
}

void EnemyArrow::Deactivate() {
    if (auto* icon = _icon.Get()) icon->SetActive(false);
}

void EnemyArrow::Update() {
    if (!_enabled) return;
    HealthSystems::BrakkaHealthSystem* enemy = _currentEnemy.Get();
    Platform::GameObject* player = _playerTransform.Get();
    if (!enemy) {
        // Removed without dying (its level went): the arrow is free again.
        Clear();
        return;
    }
    if (!player) return;
    const float distance =
        glm::distance(enemy->GetTransform().GetPosition(), player->GetTransform().GetPosition());
    if (distance <= EnemyArrowsHolder::DisableDistance) {
        // The holder subscribes under its own key, so the Clear that follows does not remove that
        // subscription.
        EnemyArrowsHolder::AddToNotShowed(enemy);
        Clear();
    }
}

void EnemyArrow::OnDestroy() {
    _enabled = false;
    // The handler captures this arrow and must not outlive it.
    if (auto* enemy = _currentEnemy.Get()) enemy->OnDeath.Unsubscribe(this);
}

} // namespace Brakka
