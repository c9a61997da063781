/*
 * Declares the link between a fighter's health system and its animator: hits come in through a
 * subscription, and reactions go out as animator parameters.
 */
#pragma once

#include "combat/health/BrakkaHealthSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"

namespace Brakka {

// Makes a hurt fighter's animator play the hurt reaction that the hit names.
class DamageHandler : public Platform::Component {
public:
    // These three names must match the parameters of the animator controller.
    static constexpr const char* DamageTrigger = "Damage";
    static constexpr const char* DamageIndex = "DamageIndex";
    static constexpr const char* IsRunning = "IsRunning";

    void DamageInput(const HealthSystems::DamageArgs& args);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<DamageHandler>& f);
    static void Validate(DamageHandler& c, Platform::LoadContext& ctx);

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _healthSystem;
    Platform::Ref<Platform::Animator> _animator;
    // False mutes only the hurt reaction; a hit from an AnimationDamage still clears IsRunning.
    bool _playDamageAnimation = true;

private:
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
};

} // namespace Brakka
