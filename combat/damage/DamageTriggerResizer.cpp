/*
 * Reads and writes the radius of one wired capsule collider. Without a collider Resize does
 * nothing and GetCurrentSize returns 0, so a 0 can also mean that none is set.
 */
#include "combat/damage/DamageTriggerResizer.h"

namespace Brakka {

void DamageTriggerResizer::Describe(Platform::Fields<DamageTriggerResizer>& f) {
    f.Add("_collider", &DamageTriggerResizer::_collider);
    f.Method("Resize", &DamageTriggerResizer::Resize);
}

void DamageTriggerResizer::Resize(float size) {
    if (auto* capsule = _collider.Get()) capsule->SetRadius(size);
}

float DamageTriggerResizer::GetCurrentSize() const {
    const auto* capsule = _collider.Get();
    return capsule ? capsule->GetRadius() : 0.0f;
}

} // namespace Brakka
