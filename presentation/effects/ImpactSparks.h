#pragma once

#include "combat/health/BrakkaHealthSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

#include <vector>

namespace Brakka {

// Sparks where a punch lands, in the fighters' own colours: streaks thrown out along the blow in
// the striker's colour, heated toward white, and systems of this fighter's colour (its splash).
// Presentation only: the particles draw from their systems' own random streams, never the fight's.
class ImpactSparks : public Platform::Component {
public:
    void Start() override;
    void OnDestroy() override;

    // This fighter's colour, read from its body when it starts (before any flash can change it).
    const Platform::Color& FighterColor() const { return _color; }
    // The colour of the streaks a blow from a fighter of this colour throws.
    Platform::Color HotColor(const Platform::Color& striker) const;

    static void Describe(Platform::Fields<ImpactSparks>& f) {
        f.Add("_healthSystem", &ImpactSparks::_healthSystem)
            .Add("_unitRenderer", &ImpactSparks::_unitRenderer)
            .Add("_streaks", &ImpactSparks::_streaks)
            .Add("_ownColored", &ImpactSparks::_ownColored)
            .Add("_heat", &ImpactSparks::_heat)
            .Add("_towardEye", &ImpactSparks::_towardEye);
    }

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _healthSystem;
    // The body part whose material gives the fighter's colour.
    Platform::Ref<Platform::MeshRenderer> _unitRenderer;
    Platform::Ref<Platform::ParticleSystem> _streaks;
    // Systems drawn in this fighter's colour (their own start alpha kept).
    std::vector<Platform::Ref<Platform::ParticleSystem>> _ownColored;
    // Share of white mixed into the striker's colour: sparks are hot.
    float _heat = 0.45f;
    // Metres the streaks start from the blow's point toward the camera: on the struck body's
    // near side, where the blow shows, rather than inside it.
    float _towardEye = 0.35f;

private:
    void OnDamage(const HealthSystems::DamageArgs& args);
    Platform::Color StrikerColor(const HealthSystems::DamageArgs& args) const;
    Platform::Vector3 NearerTheEye(const Platform::Vector3& point) const;

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
    Platform::Color _color{1, 1, 1, 1};
};

} // namespace Brakka
