/*
 * Holds two upgrade levels, both 0 by default, and offers them by name to a visitor.
 */
#pragma once

namespace Brakka {

// The player's bought upgrade levels.
struct CharacterUpgrade {
    int HealthUpgradeLevel = 0;
    int DamageUpgradeLevel = 0;

    CharacterUpgrade() = default;
    CharacterUpgrade(int healthLevel, int damageLevel)
        : HealthUpgradeLevel(healthLevel), DamageUpgradeLevel(damageLevel) {}

    bool operator==(const CharacterUpgrade&) const = default;

    // The visitor receives references, so it can fill the fields as well as read them.
    template <class V> void VisitFields(V& v) {
        v("HealthUpgradeLevel", HealthUpgradeLevel);
        v("DamageUpgradeLevel", DamageUpgradeLevel);
    }
};

} // namespace Brakka
