/*
 * Plays a splash at the point where a punch lands, turned against the blow's direction. Start
 * subscribes to the damage event and sets up the particle system; DamageApplied then moves that
 * same system for every hit, so a new splash takes over the transform of the last one.
 */
#include "presentation/effects/JellyBloodEffect.h"

#include "presentation/effects/PunchOf.h"

#include "platform/core/MathTypes.h"
#include "platform/core/Transform.h"

#include <glm/geometric.hpp>

namespace Brakka {

void JellyBloodEffect::Start() {
    if (auto* health = _healthSystem.Get()) {
        health->OnDamageApplied.Subscribe(this,
                                          [this](const HealthSystems::DamageArgs& a) { DamageApplied(a); });
        _subscribed = health;
    }
    Platform::ParticleSystem* particles = _particles.Get();
    if (!particles) return;
    // This component's own transform serves as the floor, so it has to stay at the fighter's feet.
    particles->SetCollisionPlane(0, &GetTransform());
    if (_changeMaterials) {
        if (auto* renderer = _unitRenderer.Get()) particles->SetMaterial(renderer->GetSharedMaterial());
    }
}

void JellyBloodEffect::OnDestroy() {
    if (auto* health = _subscribed.Get()) health->OnDamageApplied.Unsubscribe(this);
}

void JellyBloodEffect::DamageApplied(const HealthSystems::DamageArgs& args) {
    const PunchAction* punch = PunchOf(args);
    Platform::ParticleSystem* particles = _particles.Get();
    const auto* damaged = args.Damaged();
    // The amount of damage is not tested here, only that a punch caused it.
    if (!punch || !particles || !damaged) return;
    const Platform::Vector3 direction = BlowDirection(*punch, GetTransform());
    Platform::Transform& effect = particles->GetTransform();
    effect.SetPosition(BlowPoint(damaged->GetTransform(), *punch));
    // A punch without a direction gives no rotation to look along, so the effect keeps the one it
    // had.
    if (glm::dot(direction, direction) > 0) effect.SetRotation(Platform::Math::LookRotation(-direction));
    // At the scene's root it stays where the hit happened while the fighter moves on.
    effect.SetParent(nullptr, true);
    particles->Play();
}

} // namespace Brakka
