#pragma once

namespace Brakka {

// How much stronger enemies have grown. Note the constructor takes the health coefficient first.
struct EnemyUpgrade {
    float DamageCoef = 1;
    float HealthCoef = 0;
    int LastUpgradedLevel = 0;

    EnemyUpgrade() = default;
    EnemyUpgrade(float healthCoef, float damageCoef, int lastUpgradedLevel)
        : DamageCoef(damageCoef), HealthCoef(healthCoef), LastUpgradedLevel(lastUpgradedLevel) {}

    bool operator==(const EnemyUpgrade&) const = default;

    template <class V> void VisitFields(V& v) {
        v("DamageCoef", DamageCoef);
        v("HealthCoef", HealthCoef);
        v("LastUpgradedLevel", LastUpgradedLevel);
    }
};

} // namespace Brakka
