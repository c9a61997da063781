/*
 * Keeps the enemy coefficients and the last upgraded level in the save, so the static getters need
 * no instance. On waking, the component looks for the number of passed levels in its list and, on
 * a match, raises both coefficients.
 */
#include "enemies/EnemyUpgradeSystem.h"

#include "persistence/GameSaver.h"

#include <algorithm>

namespace Brakka {

float EnemyUpgradeSystem::CurrentDamageCoef() {
    return GameSaver::Save().EnemyUpgrade.DamageCoef;
}

void EnemyUpgradeSystem::SetCurrentDamageCoef(float value) {
    GameSaver::Save().EnemyUpgrade.DamageCoef = value;
    GameSaver::SaveChanged();
}

float EnemyUpgradeSystem::CurrentHealthCoef() {
    return GameSaver::Save().EnemyUpgrade.HealthCoef;
}

void EnemyUpgradeSystem::SetCurrentHealthCoef(float value) {
    GameSaver::Save().EnemyUpgrade.HealthCoef = value;
    GameSaver::SaveChanged();
}

int EnemyUpgradeSystem::LastLevel() {
    return GameSaver::Save().EnemyUpgrade.LastUpgradedLevel;
}

void EnemyUpgradeSystem::SetLastLevel(int level) {
    GameSaver::Save().EnemyUpgrade.LastUpgradedLevel = level;
    GameSaver::SaveChanged();
}

void EnemyUpgradeSystem::Awake() {
    const int passed = GameSaver::Save().LevelInfo.PassThrough;
    const auto& levels = _upgradeEnemiesAfterLevels;
    if (std::find(levels.begin(), levels.end(), passed) != levels.end()) IncreaseCoefficients();
}

// Describe exposes this by name, so it guards against repeats itself and does not consult the
// level list.
void EnemyUpgradeSystem::IncreaseCoefficients() {
    const int passed = GameSaver::Save().LevelInfo.PassThrough;
    // A retry of the same level must not upgrade twice.
    if (passed == LastLevel()) return;
    // The step is added, not multiplied: 1.2 with a step of 0.1 becomes 1.3. Each setter also
    // saves at once.
    SetCurrentDamageCoef(CurrentDamageCoef() + _increaseDamageCoef);
    SetCurrentHealthCoef(CurrentHealthCoef() + _increaseHealthCoef);
    // From here on the guard above rejects this level number.
    SetLastLevel(passed);
}

} // namespace Brakka
