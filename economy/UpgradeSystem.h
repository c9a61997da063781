#pragma once

#include "economy/UpgradeComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <memory>

namespace Platform {
class Animator;
}

namespace Brakka {

class Unit;

// Beside the player's fighter: applies the two upgrades' effects to its config, and buys levels
// for money (the shop buttons) or for free (after the shop's rewarded video).
class UpgradeSystem : public Platform::Component {
public:
    static constexpr int DamageUpgradeAnimationIndex = 0;
    static constexpr int HealthUpgradeAnimationIndex = 1;

    void UpgradeHealth(bool free);
    void UpgradeDamage(bool free);
    bool ProcessHealthUpgrade();
    bool ProcessDamageUpgrade();

    void ApplyHealthUppgrade();
    void ApplyDamageUpgrade();
    void TriggerAnimator(int index);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<UpgradeSystem>& f);

    Platform::Ref<Unit> _unit;
    Platform::Ref<Platform::Animator> _animator;
    std::shared_ptr<UpgradeComponent> _healthUpgrade;
    std::shared_ptr<UpgradeComponent> _damageUpgrade;

private:
    void Upgrade(UpgradeComponent& upgrade, bool free, bool (UpgradeSystem::*process)());
    // One level up, saved in the record's field, then the animation. False at the cap.
    bool Process(UpgradeComponent& upgrade, int& savedLevel, int animationIndex);
};

} // namespace Brakka
