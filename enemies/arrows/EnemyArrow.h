#pragma once

#include "combat/health/BrakkaHealthSystem.h"
#include "combat/health/DamageArgs.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace Brakka {

// One arrow at a screen edge, pointing at an enemy farther away than the holder's distance.
// It lets go of its enemy when the enemy comes close (handing it to the holder to show again
// later) or dies.
class EnemyArrow : public Platform::Component {
public:
    HealthSystems::BrakkaHealthSystem* CurrentEnemy() const { return _currentEnemy.Get(); }
    bool IsEnabled() const { return _enabled; }

    void SetEnemyTarget(HealthSystems::BrakkaHealthSystem* enemy);
    void Clear();
    void Clear(const HealthSystems::DamageArgs&) { Clear(); }
    void Activate();
    void Deactivate();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<EnemyArrow>& f) { f.Add("_icon", &EnemyArrow::_icon); }

    Platform::Ref<Platform::GameObject> _icon;

private:
    Platform::Ref<Platform::GameObject> _playerTransform;
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _currentEnemy;
    bool _enabled = false;
};

} // namespace Brakka
