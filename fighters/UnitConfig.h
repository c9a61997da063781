#pragma once

#include "combat/health/HealthConfig.h"
#include "platform/core/Asset.h"
#include "platform/core/ContentLimits.h"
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

    // A fighter without health, or with more than any level could take away, makes a level
    // unplayable; so does a damage coefficient that is not a positive amount.
    static void Validate(UnitConfig& c, Platform::LoadContext& ctx) {
        Platform::ContentLimits::RequireAmount(ctx, "_healthConfig.MaxHealth", c._healthConfig.MaxHealth);
        if (c._healthConfig.ExtraHealth < 0 ||
            c._healthConfig.ExtraHealth > Platform::ContentLimits::Magnitude()) {
            Platform::FieldScope scope(ctx, "_healthConfig.ExtraHealth");
            ctx.Fail("must lie between 0 and the content limit of amounts");
        }
        Platform::ContentLimits::RequireAmount(ctx, "_damageCoefficient", c._damageCoefficient);
    }
    static void Describe(Platform::Fields<UnitConfig>& f) {
        f.Add("_healthConfig", &UnitConfig::_healthConfig)
            .Add("_damageCoefficient", &UnitConfig::_damageCoefficient);
    }

    HealthSystems::HealthConfig _healthConfig;
    float _damageCoefficient = 1;
};

} // namespace Brakka
