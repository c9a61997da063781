/*
 * Counts landed hits toward a configured target and, when DoSuperMove is called with enough of
 * them, sets an animator trigger. The move's effects wait for the animator: entering a
 * SuperMoveState stops the counting, protects the player and widens the damage trigger, and
 * leaving the last such state undoes this. Awake wires the listeners and Unsubscribe removes them
 * through the references saved for it.
 */
#include "combat/superpunch/SuperPunchHolder.h"

#include "combat/ContentChecks.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void SuperPunchHolder::Describe(Platform::Fields<SuperPunchHolder>& f) {
    f.Add("_punchConfig", &SuperPunchHolder::_punchConfig)
        .Add("_unit", &SuperPunchHolder::_unit)
        .Add("_aim", &SuperPunchHolder::_aim)
        .Add("_unitAnimator", &SuperPunchHolder::_unitAnimator)
        .Add("_animationDamageComponent", &SuperPunchHolder::_animationDamageComponent)
        .Add("_triggerResizer", &SuperPunchHolder::_triggerResizer)
        .Add("OnPunchCountChanged", &SuperPunchHolder::OnPunchCountChanged)
        .Add("OnSuperMoveCharged", &SuperPunchHolder::OnSuperMoveCharged)
        .Add("OnSuperMove", &SuperPunchHolder::OnSuperMove);
    f.Method("DoSuperMove", &SuperPunchHolder::DoSuperMove);
    f.Method("AddPunch", &SuperPunchHolder::AddPunch);
    f.Method("ClearCounts", &SuperPunchHolder::ClearCounts);
}

void SuperPunchHolder::Validate(SuperPunchHolder& c, Platform::LoadContext& ctx) {
    ContentChecks::RequireSet(ctx, "_punchConfig", c._punchConfig);
    ContentChecks::RequireSet(ctx, "_unitAnimator", c._unitAnimator);
    ContentChecks::RequireSet(ctx, "_animationDamageComponent", c._animationDamageComponent);
    // CanBeApplied compares the count with this number, so a target of 0 would pass as charged
    // with no hit landed.
    if (c._punchConfig && c._punchConfig->PunchesCountToFill() < 1)
        ContentChecks::FailField(ctx, "_punchConfig", "its _punchesCountToFill must be at least 1");
}

void SuperPunchHolder::Awake() {
    _counterEnabled = true;
    _currentPunchesCount = 0;
    if (AnimationDamage* damage = _animationDamageComponent.Get()) {
        damage->OnDamageApplied.AddListener([this] { AddPunch(); }, this);
        // Unsubscribe works from this copy, so the listener leaves the component it was added to
        // even if the public field is changed.
        _subscribedDamage = damage;
    }
    Platform::Animator* animator = _unitAnimator.Get();
    if (!animator) return;
    for (SuperMoveState* state : animator->GetBehaviours<SuperMoveState>()) {
        state->OnActionEnter.AddListener([this] { SuperMoveStarted(); }, this);
        state->OnActionExit.AddListener([this] { SuperMoveEnded(); }, this);
        _states.emplace_back(state);
    }
}

void SuperPunchHolder::OnDestroy() {
    Unsubscribe();
}

void SuperPunchHolder::Unsubscribe() {
    if (AnimationDamage* damage = _subscribedDamage.Get()) damage->OnDamageApplied.RemoveListener(this);
    _subscribedDamage = nullptr;
    for (const auto& entry : _states) {
        if (SuperMoveState* state = entry.Get()) {
            state->OnActionEnter.RemoveListener(this);
            state->OnActionExit.RemoveListener(this);
        }
    }
    _states.clear();
}

void SuperPunchHolder::AddPunch() {
    if (!_counterEnabled) return;
    ++_currentPunchesCount;
    OnPunchCountChanged.Invoke(_currentPunchesCount);
    // Raised on each counted hit from the target on: with a target of 10, on the 10th and also on
    // the 11th. The count event goes first, so the bar is filled before the button lights up.
    if (CanBeApplied()) OnSuperMoveCharged.Invoke();
}

void SuperPunchHolder::DoSuperMove() {
    if (!CanBeApplied()) return;
    if (Platform::Animator* animator = _unitAnimator.Get()) animator->SetTrigger(SuperMoveTriggered);
    // The charge is spent at once: with a target of at least 1, a second call finds too few hits
    // and sets no second trigger.
    _currentPunchesCount = 0;
}

void SuperPunchHolder::ClearCounts() {
    _currentPunchesCount = 0;
}

void SuperPunchHolder::ForceSetConfig(std::shared_ptr<SuperPunchAction> config) {
    _punchConfig = std::move(config);
}

void SuperPunchHolder::SuperMoveStarted() {
    // Hits landed during the super move do not charge the next one.
    _counterEnabled = false;
    if (Platform::Animator* animator = _unitAnimator.Get()) {
        const bool left = _aim && _aim->CurrentLookSide() == MotionSolver::LookSide::Left;
        animator->SetBool(MirroredSuperMove, left);
    }
    // Only the first of overlapping super-move states sees the trigger's own radius.
    if (_activeSuperStates++ == 0) {
        if (DamageTriggerResizer* trigger = _triggerResizer.Get()) {
            _baseRange = trigger->GetCurrentSize();
            trigger->Resize(ArenaWideRange);
        }
    }
    SetCanBeDamaged(false);
    OnSuperMove.Invoke();
}

void SuperPunchHolder::SuperMoveEnded() {
    // With a trigger size of 2: entering A saves 2, entering B raises the counter to 2, leaving A
    // lowers it to 1 and returns here, and leaving B reaches 0 and restores the size 2.
    if (_activeSuperStates > 0 && --_activeSuperStates > 0) return;
    _counterEnabled = true;
    if (DamageTriggerResizer* trigger = _triggerResizer.Get()) trigger->Resize(_baseRange);
    SetCanBeDamaged(true);
}

void SuperPunchHolder::SetCanBeDamaged(bool canBeDamaged) {
    Brakka::Unit* unit = _unit.Get();
    HealthSystems::BrakkaHealthSystem* health = unit ? unit->HealthSystem() : nullptr;
    // The wired unit's health comes first; without it, a health component on this same object is
    // used, and with neither nothing happens.
    if (!health) health = GetGameObject().GetComponent<HealthSystems::BrakkaHealthSystem>();
    if (health) health->SetCanBeDamaged(canBeDamaged);
}

} // namespace Brakka
