/*
 * Emits particles at the blow's point for each punch that does damage, from Awake until the
 * fighter dies or the component is destroyed. Both ends go through Unsubscribe.
 */
#include "presentation/effects/PunchVisualEffect.h"

#include "presentation/effects/PunchOf.h"

#include "platform/core/Transform.h"

namespace Brakka {

void PunchVisualEffect::Awake() {
    auto* health = _healthSystem.Get();
    if (!health) return;
    health->OnDamageApplied.Subscribe(this, [this](const HealthSystems::DamageArgs& a) { OnDamage(a); });
    health->OnDeath.Subscribe(this, [this](const HealthSystems::DamageArgs& a) { Dead(a); });
    _subscribed = health;
}

// Clearing _subscribed makes a second call do nothing, as when a fighter dies and is destroyed
// later.
void PunchVisualEffect::Unsubscribe() {
    if (auto* health = _subscribed.Get()) {
        health->OnDamageApplied.Unsubscribe(this);
        health->OnDeath.Unsubscribe(this);
    }
    _subscribed = nullptr;
}

// Runs as a listener of OnDeath and removes itself from that event, so the event must allow
// removal while it is being raised.
void PunchVisualEffect::Dead(const HealthSystems::DamageArgs&) {
    Unsubscribe();
}

void PunchVisualEffect::OnDamage(const HealthSystems::DamageArgs& args) {
    const PunchAction* punch = PunchOf(args);
    if (!punch || !(args.Damage() > 0)) return;
    const auto* damaged = args.Damaged();
    EmitParticlesAtPosition* particles = _particles.Get();
    if (!damaged || !particles) return;
    particles->Emit(BlowPoint(damaged->GetTransform(), *punch));
}

} // namespace Brakka
