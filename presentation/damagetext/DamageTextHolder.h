/*
 * Links a health system to a pool of damage numbers, from Awake until OnDestroy.
 */
#pragma once

#include "presentation/damagetext/DamageTextBuffer.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "combat/health/DamageArgs.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// Pops up a number for every hit that takes health from its fighter.
class DamageTextHolder : public Platform::Component {
public:
    void DrawText(const HealthSystems::DamageArgs& args);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<DamageTextHolder>& f) {
        f.Add("_healthSystem", &DamageTextHolder::_healthSystem).Add("_buffer", &DamageTextHolder::_buffer);
    }

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _healthSystem;
    Platform::Ref<DamageTextBuffer> _buffer;

private:
    // The health system that Awake subscribed to, kept apart from the public _healthSystem so that
    // OnDestroy unsubscribes from the right one even if that field has changed.
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
};

} // namespace Brakka
