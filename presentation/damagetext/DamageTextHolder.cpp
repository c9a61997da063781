/*
 * Listens to a fighter's health system and shows each positive damage amount as a number taken
 * from the buffer.
 */
#include "presentation/damagetext/DamageTextHolder.h"

#include "platform/core/GameObject.h"

#include <string>

namespace Brakka {

void DamageTextHolder::Awake() {
    if (auto* health = _healthSystem.Get()) {
        health->OnDamageApplied.Subscribe(this, [this](const HealthSystems::DamageArgs& a) { DrawText(a); });
        _subscribed = health;
    }
}

void DamageTextHolder::OnDestroy() {
    if (auto* health = _subscribed.Get()) health->OnDamageApplied.Unsubscribe(this);
}

void DamageTextHolder::DrawText(const HealthSystems::DamageArgs& args) {
    const float damage = args.Damage();
    // Written as !(damage > 0) so that NaN is turned away along with zero and negative amounts.
    // Returning before the buffer is asked means no number is taken and left unused.
    if (!GetGameObject().IsActiveInHierarchy() || !(damage > 0)) return;
    DamageTextBuffer* buffer = _buffer.Get();
    DamageText* text = buffer ? buffer->GetFromBuffer() : nullptr;
    // The fraction is dropped: 12.9 shows 12, 0.5 shows 0.
    if (text) text->SetText(std::to_string(static_cast<long long>(damage)), true);
}

} // namespace Brakka
