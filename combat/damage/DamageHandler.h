#pragma once

#include "combat/health/BrakkaHealthSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/physics/CapsuleCollider.h"

namespace Platform {
class Animator;
class CapsuleCollider;
} // namespace Platform

namespace Brakka {

namespace HealthSystems {
class BrakkaHealthSystem;
class DamageArgs;
} // namespace HealthSystems

// Makes a hurt fighter's animator play the hurt reaction that the hit names.
class DamageHandler : public Platform::Component {
public:
    static constexpr const char* DamageTrigger = "Damage";
    static constexpr const char* DamageIndex = "DamageIndex";
    static constexpr const char* IsRunning = "IsRunning";

    void DamageInput(const HealthSystems::DamageArgs& args);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<DamageHandler>& f);

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _healthSystem;
    Platform::Ref<Platform::Animator> _animator;
    bool _playDamageAnimation = true;

private:
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
};

// Sets the reach of a fighter's hits: the radius of its damage trigger.
class DamageTriggerResizer : public Platform::Component {
public:
    void Resize(float size);
    float GetCurrentSize() const;

    static void Describe(Platform::Fields<DamageTriggerResizer>& f);

    Platform::Ref<Platform::CapsuleCollider> _collider;
};

} // namespace Brakka
