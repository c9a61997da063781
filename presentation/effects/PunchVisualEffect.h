#pragma once

#include "presentation/effects/EmitParticlesAtPosition.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// A burst at punch height where a fighter is struck by a punch that does damage; none once the
// fighter is dead.
class PunchVisualEffect : public Platform::Component {
public:
    void OnDamage(const HealthSystems::DamageArgs& args);
    void Dead(const HealthSystems::DamageArgs& args);

    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }
    static void Describe(Platform::Fields<PunchVisualEffect>& f) {
        f.Add("_healthSystem", &PunchVisualEffect::_healthSystem)
            .Add("_particles", &PunchVisualEffect::_particles);
    }

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _healthSystem;
    Platform::Ref<EmitParticlesAtPosition> _particles;

private:
    void Unsubscribe();

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
};

} // namespace Brakka
