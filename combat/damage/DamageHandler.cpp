/*
 * Turns a damage report from the health system into animator parameters. Awake subscribes
 * DamageInput to the report and OnDestroy removes it. Only damage caused by an AnimationDamage has
 * an effect here, because the reaction is read from that attacker's current hit.
 */
#include "combat/damage/DamageHandler.h"

#include "combat/ContentChecks.h"
#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CapsuleCollider.h"

namespace Brakka {

void DamageHandler::Validate(DamageHandler& c, Platform::LoadContext& ctx) {
    ContentChecks::RequireSet(ctx, "_healthSystem", c._healthSystem);
    ContentChecks::RequireSet(ctx, "_animator", c._animator);
}

void DamageHandler::Describe(Platform::Fields<DamageHandler>& f) {
    f.Add("_healthSystem", &DamageHandler::_healthSystem)
        .Add("_animator", &DamageHandler::_animator)
        .Add("_playDamageAnimation", &DamageHandler::_playDamageAnimation);
}

void DamageHandler::Awake() {
    if (auto* system = _healthSystem.Get()) {
        system->OnDamageApplied.Subscribe(
            this, [this](const HealthSystems::DamageArgs& args) { DamageInput(args); });
        // Keeps the system actually subscribed to, so OnDestroy unsubscribes from that one even if
        // _healthSystem has been reassigned since.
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
    // The report arrives while the attacker is still dealing the hit, before its playback moves
    // on, so this is the hit that hurt the victim and not the following one.
    const HitTimeAction* hit = causer->CurrentHit();
    const TakeDamageAction* reaction = hit ? hit->DamageAction() : nullptr;
    if (!causer->PlayDamageAction() || !reaction || !_playDamageAnimation) return;
    // The index goes in before the trigger, so the transition the trigger starts finds this hit's
    // reaction.
    animator->SetInteger(DamageIndex, reaction->BlendTreeIndex());
    animator->SetTrigger(DamageTrigger);
}

} // namespace Brakka
