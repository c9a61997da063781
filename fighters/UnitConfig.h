#pragma once

#include "combat/health/HealthConfig.h"
#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

namespace Brakka {

// A fighter's settings. Shared by reference: every fighter whose template names the same asset
// reads and writes the same object, so upgrades made at run time reach all of them.
class UnitConfig : public Platform::Asset {
public:
    HealthSystems::HealthConfig& HealthConfig() { return _healthConfig; }
    const HealthSystems::HealthConfig& HealthConfig() const { return _healthConfig; }
    void SetHealthConfig(const HealthSystems::HealthConfig& config) { _healthConfig = config; }
    // Multiplies every hit this fighter deals.
    float DamageCoefficient() const { return _damageCoefficient; }
    void SetDamageCoefficient(float coefficient) { _damageCoefficient = coefficient; }

    static void Describe(Platform::Fields<UnitConfig>& f) {
        f.Add("_healthConfig", &UnitConfig::_healthConfig)
            .Add("_damageCoefficient", &UnitConfig::_damageCoefficient);
    }

    HealthSystems::HealthConfig _healthConfig;
    float _damageCoefficient = 1;
};

} // namespace Brakka
