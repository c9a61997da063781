#include "combat/damage/AnimationDamage.h"

#include "combat/ContentChecks.h"
#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/actions/PunchAction.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/Unit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "utilities/collision_delegates/TriggerDelegate.h"

#include <algorithm>

namespace Brakka {

void AnimationDamage::Validate(AnimationDamage& c, Platform::LoadContext& ctx) {
    ContentChecks::RequireSet(ctx, "_actionProcessor", c._actionProcessor);
    ContentChecks::RequireSet(ctx, "_unit", c._unit);
}

using HealthSystems::BrakkaHealthSystem;

namespace {
float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
} // namespace

void AnimationDamage::Describe(Platform::Fields<AnimationDamage>& f) {
    f.Add("_actionProcessor", &AnimationDamage::_actionProcessor)
        .Add("_unit", &AnimationDamage::_unit)
        .Add("_enemyPlayDamageAction", &AnimationDamage::_enemyPlayDamageAction)
        .Add("_onPunchStart", &AnimationDamage::_onPunchStart)
        .Add("_onDamageApplied", &AnimationDamage::_onDamageApplied)
        .Add("OnDamageApplied", &AnimationDamage::OnDamageApplied)
        .Add("_damageTrigger", &AnimationDamage::_damageTrigger);
    f.Method("SetPlayDamageAction", &AnimationDamage::SetPlayDamageAction);
}

float AnimationDamage::Damage() const {
    const PunchAction* action = _currentAction.Get();
    if (!action) return 0;
    const Brakka::Unit* unit = _unit.Get();
    const float coefficient = unit && unit->UnitConfig() ? unit->UnitConfig()->DamageCoefficient() : 1.0f;
    return _playback.CurrentDamage() * coefficient;
}

void AnimationDamage::Awake() {
    // Room for a crowd in reach, so that a hit on a new victim does not grow the lists mid-fight.
    _currentSystems.reserve(kReservedVictims);
    _fallenSystems.reserve(kReservedVictims);
    _victims.reserve(kReservedVictims);
    if (AnimatorActionProcessor* processor = _actionProcessor.Get()) {
        processor->OnActionStart.Subscribe(this, [this](BaseAction* action) { ActionStart(action); });
        processor->OnActionUpdate.Subscribe(
            this, [this](BaseAction* action, float time) { ActionUpdate(action, time); });
        _subscribed = processor;
    }
    if (auto* trigger = _damageTrigger.Get()) {
        trigger->OnTriggered().AddListener(
            [this](Platform::Collider& collider, bool isEnter) { HealthSystemTriggered(collider, isEnter); },
            this);
        _subscribedTrigger = trigger;
    }
}

void AnimationDamage::OnDestroy() {
    if (AnimatorActionProcessor* processor = _subscribed.Get()) {
        processor->OnActionStart.Unsubscribe(this);
        processor->OnActionUpdate.Unsubscribe(this);
    }
    if (auto* trigger = _subscribedTrigger.Get()) trigger->OnTriggered().RemoveListener(this);
    _currentSystems.clear();
    _fallenSystems.clear();
}

void AnimationDamage::HealthSystemTriggered(Platform::Collider& collider, bool isEnter) {
    // A fighter's colliders sit below its root, where the health system is.
    auto* system = collider.GetGameObject().GetComponentInParent<BrakkaHealthSystem>();
    if (!system) return;
    if (isEnter) {
        AddTargetHealthSystem(system);
    } else {
        const auto isSystem = [system](const auto& entry) { return entry.Get() == system; };
        std::erase_if(_currentSystems, isSystem);
        std::erase_if(_fallenSystems, isSystem);
    }
}

void AnimationDamage::AddTargetHealthSystem(BrakkaHealthSystem* system) {
    if (!system) return;
    std::erase_if(_fallenSystems, [system](const auto& entry) { return entry.Get() == system; });
    Admit(system);
}

void AnimationDamage::Admit(BrakkaHealthSystem* system) {
    // A fighter's own colliders may sit inside its own damage trigger; it never hits itself.
    if (&system->GetGameObject() == &GetGameObject()) return;
    const bool present = std::any_of(_currentSystems.begin(), _currentSystems.end(),
                                     [system](const auto& entry) { return entry.Get() == system; });
    if (!present) _currentSystems.emplace_back(system);
}

void AnimationDamage::SetCurrentAction(PunchAction* action) {
    _currentAction = action;
    _playback.Start(action);
}

void AnimationDamage::ActionStart(BaseAction* action) {
    auto* punch = dynamic_cast<PunchAction*>(action);
    SetCurrentAction(punch);
    _currentDamageAppliedCount = 0;
    if (punch) _onPunchStart.Invoke();
}

void AnimationDamage::ActionUpdate(BaseAction* /*action*/, float time) {
    if (!_currentAction || !_playback.HasHitTime()) return;
    if (_playback.HitIndex() < _currentDamageAppliedCount) return;
    // One hit per update: a later hit whose time has also passed lands in the next one.
    if (time >= _playback.CurrentHitTime()) DealCurrentHit();
}

void AnimationDamage::DropGoneSystems() {
    const auto gone = [](const BrakkaHealthSystem* system) {
        return !system || system->GetGameObject().IsDestroying();
    };
    // A fighter that fell in reach and got up again (a revived player) is in reach once more: it
    // never left the trigger, so no enter will report it. Left out, it could never be hit again by
    // this fighter while it stays put, and a fight can stall for good.
    std::erase_if(_fallenSystems, [this, &gone](const auto& entry) {
        BrakkaHealthSystem* system = entry.Get();
        if (gone(system)) return true;
        if (!system->IsAlive()) return false;
        Admit(system);
        return true;
    });
    std::erase_if(_currentSystems, [this, &gone](const auto& entry) {
        const BrakkaHealthSystem* system = entry.Get();
        if (gone(system)) return true;
        if (system->IsAlive()) return false;
        _fallenSystems.push_back(entry);
        return true;
    });
}

bool AnimationDamage::StandsInFront(const BrakkaHealthSystem& victim) const {
    const Platform::Transform& own = GetTransform();
    const float side = SignOf(victim.GetTransform().GetPosition().z - own.GetPosition().z);
    return side == SignOf(own.Forward().z);
}

void AnimationDamage::DealCurrentHit() {
    PunchAction* punch = _currentAction.Get();
    DropGoneSystems();
    const bool area = _playback.AoePunch();
    // Hit listeners may change the set (a victim dies and is dropped); walk a copy, kept from hit
    // to hit (a fresh one only if a listener deals another hit of this attacker meanwhile).
    std::vector<Platform::Ref<BrakkaHealthSystem>> nested;
    auto& victims = _dealingHit ? nested : _victims;
    victims.assign(_currentSystems.begin(), _currentSystems.end());
    const bool outer = !_dealingHit;
    _dealingHit = true;
    for (const auto& entry : victims) {
        BrakkaHealthSystem* victim = entry.Get();
        if (!victim) continue;
        if (!area && !StandsInFront(*victim)) continue;
        victim->TakeDamage(this);
        _onDamageApplied.Invoke();
        OnDamageApplied.Invoke();
    }
    if (outer) _dealingHit = false;
    // The listeners may have ended the punch (a new action started while the hit was dealt).
    if (_currentAction.Get() != punch) return;
    _playback.Applied();
    ++_currentDamageAppliedCount;
    if (!_playback.HasHitTime()) _currentAction = nullptr;
}

} // namespace Brakka
