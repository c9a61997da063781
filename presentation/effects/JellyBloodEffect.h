#pragma once

#include "combat/health/BrakkaHealthSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace Brakka {

// A splash thrown in the punch's direction where a punch lands, in the fighter's own colours;
// its particles land on the fighter's floor.
class JellyBloodEffect : public Platform::Component {
public:
    void DamageApplied(const HealthSystems::DamageArgs& args);

    void Start() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<JellyBloodEffect>& f) {
        f.Add("_healthSystem", &JellyBloodEffect::_healthSystem)
            .Add("_unitRenderer", &JellyBloodEffect::_unitRenderer)
            .Add("_particles", &JellyBloodEffect::_particles)
            .Add("_changeMaterials", &JellyBloodEffect::_changeMaterials);
    }

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _healthSystem;
    Platform::Ref<Platform::MeshRenderer> _unitRenderer;
    Platform::Ref<Platform::ParticleSystem> _particles;
    bool _changeMaterials = false;

private:
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
};

} // namespace Brakka
