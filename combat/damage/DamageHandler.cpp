#include "combat/damage/DamageHandler.h"

#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"

namespace Brakka {

void DamageHandler::Describe(Platform::Fields<DamageHandler>& f) {
    f.Add("_healthSystem", &DamageHandler::_healthSystem)
        .Add("_animator", &DamageHandler::_animator)
        .Add("_playDamageAnimation", &DamageHandler::_playDamageAnimation);
}

void DamageHandler::Awake() {
    if (auto* system = _healthSystem.Get()) {
        system->OnDamageApplied.Subscribe(
            this, [this](const HealthSystems::DamageArgs& args) { DamageInput(args); });
        _subscribed = system;
    }
}

void DamageHandler::OnDestroy() {
    if (auto* system = _subscribed.Get()) system->OnDamageApplied.Unsubscribe(this);
}

void DamageHandler::DamageInput(const HealthSystems::DamageArgs& args) {
    const auto* causer = dynamic_cast<const AnimationDamage*>(args.DamageCauser());
    if (!causer) return;
    Platform::Animator* animator = _animator.Get();
    if (!animator) return;
    // A hit stops the victim's run.
    animator->SetBool(IsRunning, false);
    const PunchAction* punch = causer->CurrentAction();
    const TakeDamageAction* reaction = punch ? punch->CurrentDamageAction() : nullptr;
    if (!causer->PlayDamageAction() || !reaction || !_playDamageAnimation) return;
    animator->SetInteger(DamageIndex, reaction->BlendTreeIndex());
    animator->SetTrigger(DamageTrigger);
}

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
