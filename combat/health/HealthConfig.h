#pragma once

#include "platform/core/Fields.h"

namespace Brakka::HealthSystems {

// The numbers of a fighter's health, kept inside its UnitConfig (and so shared by every fighter
// that uses the same config).
struct HealthConfig {
    float MaxHealth = 100;
    bool Regenerating = false;
    // Seconds of game time between a hit and the start of regeneration.
    float RegenerationDelay = 0;
    // Seconds of game time that regeneration takes from its start to full health.
    float RegenerationTime = 1;
    // Health added by upgrades.
    float ExtraHealth = 0;

    float TotalHealth() const { return MaxHealth + ExtraHealth; }
    void ChangeExtraHealth(float health) { ExtraHealth = health; }

    static void Describe(Platform::Fields<HealthConfig>& f) {
        f.Add("MaxHealth", &HealthConfig::MaxHealth)
            .Add("Regenerating", &HealthConfig::Regenerating)
            .Add("RegenerationDelay", &HealthConfig::RegenerationDelay)
            .Add("RegenerationTime", &HealthConfig::RegenerationTime)
            .Add("ExtraHealth", &HealthConfig::ExtraHealth);
    }
};

} // namespace Brakka::HealthSystems
