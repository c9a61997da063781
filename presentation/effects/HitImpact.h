#pragma once

#include "combat/health/BrakkaHealthSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/MeshRenderer.h"

#include <memory>
#include <vector>

namespace Brakka {

// The weight of a landed blow on one fighter: a hit-stop (the animations of the struck fighter and
// of its striker hold for a moment, longer on a combo's last blow), a flash of the struck fighter's
// body and, on a last blow, a camera kick. The hold runs in game time, so slow motion stretches it
// and a pause holds it; it is a fixed length per blow, so a replay stays the same.
class HitImpact : public Platform::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Holds this fighter's animations for at least `seconds` of game time from now.
    void Hold(float seconds);
    bool IsHeld() const { return _holdLeft > 0; }
    float HoldLeft() const { return _holdLeft; }
    bool IsFlashing() const { return _flashLeft > 0; }

    static void Describe(Platform::Fields<HitImpact>& f) {
        f.Add("_healthSystem", &HitImpact::_healthSystem)
            .Add("_animator", &HitImpact::_animator)
            .Add("_flashRoot", &HitImpact::_flashRoot)
            .Add("_hitStop", &HitImpact::_hitStop)
            .Add("_finisherHitStop", &HitImpact::_finisherHitStop)
            .Add("_flashColor", &HitImpact::_flashColor)
            .Add("_flashSeconds", &HitImpact::_flashSeconds);
    }

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _healthSystem;
    Platform::Ref<Platform::Animator> _animator;
    // The body whose renderers flash (the fighter's rig).
    Platform::Ref<Platform::GameObject> _flashRoot;
    // Game seconds a blow holds the fight; a combo's last blow holds it for the longer one.
    float _hitStop = 0.05f;
    float _finisherHitStop = 0.12f;
    Platform::Color _flashColor{1, 1, 1, 1};
    float _flashSeconds = 0.08f;

private:
    void OnDamage(const HealthSystems::DamageArgs& args);
    void Release();
    void PrepareFlash();
    void StartFlash();
    void EndFlash();

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
    float _holdLeft = 0;
    float _speedBefore = 1;
    float _flashLeft = 0;
    std::vector<Platform::Ref<Platform::MeshRenderer>> _flashed;
    std::vector<std::shared_ptr<Platform::Material>> _flashedMaterials;
    std::vector<Platform::MeshRenderer*> _renderers; // kept, so that a hit's flash allocates nothing
};

} // namespace Brakka
