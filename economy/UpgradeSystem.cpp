/*
 * Connects two upgrade assets with the save record, the fighter's config and the upgrade
 * animation. Awake subscribes first and then sets both levels from the save, so loaded levels take
 * effect through the same event as bought ones. A purchase runs from UpgradeHealth or
 * UpgradeDamage through Upgrade, which handles the price, to Process, which raises the level. The
 * level is held both in the asset and in the save, and Process writes the two together.
 */
#include "economy/UpgradeSystem.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "economy/Currency.h"
#include "economy/SavedUpgradeLevel.h"
#include "fighters/Unit.h"
#include "persistence/GameSaver.h"
#include "platform/animation/Animator.h"

#include <cmath>

namespace Brakka {

namespace {
// OnDestroy passes Unsubscribe the same slot numbers that Awake passed to Subscribe, so both
// places must change together.
constexpr int kHealthSlot = 0;
constexpr int kDamageSlot = 1;
} // namespace

void UpgradeSystem::Describe(Platform::Fields<UpgradeSystem>& f) {
    f.Add("_unit", &UpgradeSystem::_unit)
        .Add("_animator", &UpgradeSystem::_animator)
        .Add("_healthUpgrade", &UpgradeSystem::_healthUpgrade)
        .Add("_damageUpgrade", &UpgradeSystem::_damageUpgrade);
    f.Method("UpgradeHealth", &UpgradeSystem::UpgradeHealth)
        .Method("UpgradeDamage", &UpgradeSystem::UpgradeDamage);
}

void UpgradeSystem::Awake() {
    if (!_healthUpgrade || !_damageUpgrade) return;
    _healthUpgrade->OnLevelChanged.Subscribe(
        this, [this] { ApplyHealthUppgrade(); }, kHealthSlot);
    _damageUpgrade->OnLevelChanged.Subscribe(
        this, [this] { ApplyDamageUpgrade(); }, kDamageSlot);
    // Held by reference, so clamping repairs the save record itself; both fields are checked
    // before one shared save.
    CharacterUpgrade& saved = GameSaver::Save().Upgrades;
    const bool healthRepaired = ClampSavedUpgradeLevel(
        saved.HealthUpgradeLevel, "Upgrades.HealthUpgradeLevel", _healthUpgrade->MaxLevel());
    const bool damageRepaired = ClampSavedUpgradeLevel(
        saved.DamageUpgradeLevel, "Upgrades.DamageUpgradeLevel", _damageUpgrade->MaxLevel());
    if (healthRepaired || damageRepaired) GameSaver::SaveChanged();
    _healthUpgrade->SetLevel(saved.HealthUpgradeLevel);
    _damageUpgrade->SetLevel(saved.DamageUpgradeLevel);
}

void UpgradeSystem::OnDestroy() {
    if (_healthUpgrade) _healthUpgrade->OnLevelChanged.Unsubscribe(this, kHealthSlot);
    if (_damageUpgrade) _damageUpgrade->OnLevelChanged.Unsubscribe(this, kDamageSlot);
}

void UpgradeSystem::ApplyHealthUppgrade() {
    if (!_unit || !_unit->UnitConfig() || !_healthUpgrade) return;
    HealthSystems::HealthConfig& config = _unit->UnitConfig()->HealthConfig();
    // Worked out from the whole level, not from the last step: MaxHealth 200 with a coefficient of
    // 0.1 at level 3 gives 200 × 0.3 = 60.
    config.ChangeExtraHealth(config.MaxHealth * _healthUpgrade->GetCoefficient());
    // Re-initialising refills health. The shop is used between fights, at full health; a hurt
    // fighter keeps its health, and the new maximum counts from its next start.
    auto* health = _unit->HealthSystem();
    if (!health) return;
    if (!health->IsInitialized() || health->Health() >= health->MaxHealth()) health->Initialize(config);
}

void UpgradeSystem::ApplyDamageUpgrade() {
    if (!_unit || !_unit->UnitConfig() || !_damageUpgrade) return;
    const float x = _damageUpgrade->GetCoefficient();
    // The effect is added to a neutral factor of 1: a coefficient of 0.1 at level 3 gives 1.3, and
    // level 0 gives exactly 1.
    _unit->UnitConfig()->SetDamageCoefficient(std::abs(x) < 1e-6f ? 1.0f : 1.0f + x);
}

void UpgradeSystem::UpgradeHealth(bool free) {
    if (_healthUpgrade) Upgrade(*_healthUpgrade, free, &UpgradeSystem::ProcessHealthUpgrade);
}

void UpgradeSystem::UpgradeDamage(bool free) {
    if (_damageUpgrade) Upgrade(*_damageUpgrade, free, &UpgradeSystem::ProcessDamageUpgrade);
}

void UpgradeSystem::Upgrade(UpgradeComponent& upgrade, bool free, bool (UpgradeSystem::*process)()) {
    // A free upgrade skips the balance check and the payment, but process still refuses it at the
    // cap.
    if (free) {
        (this->*process)();
        return;
    }
    // The price of the level being bought, read before the level rises.
    const int price = upgrade.Cost();
    // Money is taken only after process reports success, so a maxed upgrade costs nothing. With a
    // first price of 100 and 50 more per level, going from level 2 to 3 takes 200, although Cost()
    // already says 250 by then.
    if (Currency::CanGetMoney(price) && (this->*process)()) Currency::GetMoney(price);
}

bool UpgradeSystem::ProcessHealthUpgrade() {
    return _healthUpgrade && Process(*_healthUpgrade, GameSaver::Save().Upgrades.HealthUpgradeLevel,
                                     HealthUpgradeAnimationIndex);
}

bool UpgradeSystem::ProcessDamageUpgrade() {
    return _damageUpgrade && Process(*_damageUpgrade, GameSaver::Save().Upgrades.DamageUpgradeLevel,
                                     DamageUpgradeAnimationIndex);
}

bool UpgradeSystem::Process(UpgradeComponent& upgrade, int& savedLevel, int animationIndex) {
    if (upgrade.IsMaxed()) return false;
    upgrade.SetLevel(upgrade.Level() + 1);
    // savedLevel refers to a field of the save record, so it has to be written before SaveChanged.
    savedLevel = upgrade.Level();
    GameSaver::SaveChanged();
    TriggerAnimator(animationIndex);
    return true;
}

void UpgradeSystem::TriggerAnimator(int index) {
    if (!_animator) return;
    // The index goes in before the trigger, so it is already in place when the animator reacts to
    // the trigger.
    _animator->SetInteger("UpgradeIndex", index);
    _animator->SetTrigger("Upgraded");
}

} // namespace Brakka
