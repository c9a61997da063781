/*
 * Turns the saved coefficients into one enemy's damage coefficient and extra health, writing both
 * values in either branch so that nothing set by an earlier enemy stays in the config.
 */
#include "enemies/EnemyTakeUpgradeComponent.h"

#include "enemies/EnemyUpgradeSystem.h"
#include "fighters/Unit.h"

namespace Brakka {

void EnemyTakeUpgradeComponent::Start() {
    Unit* unit = _unit.Get();
    UnitConfig* config = unit ? unit->UnitConfig() : nullptr;
    if (!config) return;
    HealthSystems::HealthConfig& health = config->HealthConfig();
    if (_takeUpgrade) {
        config->SetDamageCoefficient(EnemyUpgradeSystem::CurrentDamageCoef());
        // With MaxHealth 200 and a coefficient of 0.25, the extra health is 50.
        health.ChangeExtraHealth(health.MaxHealth * EnemyUpgradeSystem::CurrentHealthCoef());
    } else {
        config->SetDamageCoefficient(1);
        health.ChangeExtraHealth(0);
    }
    unit->InitializeHealthSystem();
}

} // namespace Brakka
