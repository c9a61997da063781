/*
 * Throws a burst of coloured streaks where a damaging punch lands and tints the fighter's own
 * particle systems. Start takes the body's colour into _color before it subscribes to damage.
 * OnDamage runs on the struck fighter's component, but the colour comes from the striker's
 * component, so both fighters need one for the colours to be right. One streak system is moved,
 * turned, recoloured and restarted for each blow.
 */
#include "presentation/effects/ImpactSparks.h"

#include "presentation/effects/PunchOf.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace Brakka {

void ImpactSparks::Start() {
    if (auto* renderer = _unitRenderer.Get()) {
        // Without a renderer or a material _color stays white, and the systems below are tinted
        // white.
        if (const auto& material = renderer->GetSharedMaterial()) _color = material->GetColor();
    }
    for (auto& system : _ownColored) {
        if (auto* particles = system.Get()) {
            particles->SetStartColor({_color.r, _color.g, _color.b, particles->GetStartColor().a});
        }
    }
    if (auto* health = _healthSystem.Get()) {
        health->OnDamageApplied.Subscribe(this, [this](const HealthSystems::DamageArgs& a) { OnDamage(a); });
        _subscribed = health;
    }
}

void ImpactSparks::OnDestroy() {
    // Goes through the health system actually subscribed to, so a later change of _healthSystem
    // cannot leave this listener behind.
    if (auto* health = _subscribed.Get()) health->OnDamageApplied.Unsubscribe(this);
}

Platform::Color ImpactSparks::HotColor(const Platform::Color& striker) const {
    const float heat = Platform::Math::Clamp01(_heat);
    // Each channel moves toward 1 by the heat: with 0.45, a channel of 0.2 becomes 0.2 + 0.8 *
    // 0.45 = 0.56. Alpha is always 1.
    return {Platform::Math::Lerp(striker.r, 1.0f, heat), Platform::Math::Lerp(striker.g, 1.0f, heat),
            Platform::Math::Lerp(striker.b, 1.0f, heat), 1.0f};
}

Platform::Color ImpactSparks::StrikerColor(const HealthSystems::DamageArgs& args) const {
    // The causer may sit on a child of the striker, so the search goes up its parents; with no
    // striker found, the struck fighter's own colour serves.
    auto* causer = dynamic_cast<Platform::Component*>(args.DamageCauser());
    if (causer) {
        if (auto* striker = causer->GetGameObject().GetComponentInParent<ImpactSparks>())
            return striker->_color;
    }
    return _color;
}

Platform::Vector3 ImpactSparks::NearerTheEye(const Platform::Vector3& point) const {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return point;
    const Platform::Vector3 toEye = camera->GetTransform().GetPosition() - point;
    const float distance = glm::length(toEye);
    // From 5 m away the offset is toEye * 0.07, which is 0.35 m. A camera nearer than that leaves
    // the point alone, so the streaks never start behind it and a zero distance is never divided
    // by.
    return distance > _towardEye ? point + toEye * (_towardEye / distance) : point;
}

void ImpactSparks::OnDamage(const HealthSystems::DamageArgs& args) {
    const PunchAction* punch = PunchOf(args);
    Platform::ParticleSystem* streaks = _streaks.Get();
    const auto* damaged = args.Damaged();
    if (!punch || !(args.Damage() > 0) || !streaks || !damaged) return;
    const Platform::Vector3 direction = BlowDirection(*punch, GetTransform());
    Platform::Transform& effect = streaks->GetTransform();
    effect.SetPosition(NearerTheEye(BlowPoint(damaged->GetTransform(), *punch)));
    // Out of the struck side, the way the splash goes.
    if (glm::dot(direction, direction) > 0) effect.SetRotation(Platform::Math::LookRotation(-direction));
    streaks->SetStartColor(HotColor(StrikerColor(args)));
    // A new cycle with its bursts; the sparks already flying keep flying.
    streaks->Stop();
    streaks->Play();
}

} // namespace Brakka
