#pragma once

#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/actions/PunchAction.h"
#include "combat/actions/PunchPlayback.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "combat/health/IDamaging.h"
#include "fighters/Unit.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"
#include "platform/core/WiredEvent.h"
#include "utilities/collision_delegates/TriggerDelegate.h"

#include <vector>

namespace Platform {
class Collider;
}
namespace Brakka {

// Deals a fighter's hits by animation time: follows the current punch and, each time its
// normalised time passes the next hit's time, hits every fighter inside the damage trigger that
// stands in front (every one of them for an area hit). Also the fighter's damage causer.
class AnimationDamage : public Platform::Component, public HealthSystems::IDamaging {
public:
    // The current hit's damage times the fighter's damage coefficient; 0 without a punch.
    float Damage() const override;

    PunchAction* CurrentAction() const { return _currentAction.Get(); }
    // Plays action from its first hit (null: no punch).
    void SetCurrentAction(PunchAction* action);
    // This fighter's hit due next in its current punch; null without a punch or once every hit
    // has been dealt. While a victim takes a hit, it is the hit being dealt.
    const HitTimeAction* CurrentHit() const { return CurrentAction() ? _playback.CurrentHit() : nullptr; }
    const PunchPlayback& Playback() const { return _playback; }
    bool PlayDamageAction() const { return _enemyPlayDamageAction; }
    void SetPlayDamageAction(bool play) { _enemyPlayDamageAction = play; }
    Brakka::Unit* Unit() const { return _unit.Get(); }
    int CurrentDamageAppliedCount() const { return _currentDamageAppliedCount; }
    int TargetCount() const { return static_cast<int>(_currentSystems.size()); }

    // A collider entered (or left) the damage trigger.
    void HealthSystemTriggered(Platform::Collider& collider, bool isEnter);
    void AddTargetHealthSystem(HealthSystems::BrakkaHealthSystem* system);

    void ActionStart(BaseAction* action);
    void ActionUpdate(BaseAction* action, float time);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<AnimationDamage>& f);
    static void Validate(AnimationDamage& c, Platform::LoadContext& ctx);

    Platform::Ref<AnimatorActionProcessor> _actionProcessor;
    Platform::Ref<Brakka::Unit> _unit;
    bool _enemyPlayDamageAction = true;
    Platform::WiredEvent<> _onPunchStart;
    Platform::WiredEvent<> _onDamageApplied;
    Platform::WiredEvent<> OnDamageApplied;
    // The delegate of the damage trigger. Content cannot hand a collider to a wired method, so
    // the component listens to the delegate itself.
    Platform::Ref<Tovel::CollisionDelegates::TriggerDelegate> _damageTrigger;

private:
    void DealCurrentHit();
    bool StandsInFront(const HealthSystems::BrakkaHealthSystem& victim) const;
    void DropGoneSystems();
    void Admit(HealthSystems::BrakkaHealthSystem* system);

    static constexpr std::size_t kReservedVictims = 8;
    std::vector<Platform::Ref<HealthSystems::BrakkaHealthSystem>> _currentSystems;
    // Fighters that fell inside the trigger and have not left it: out of reach while down.
    std::vector<Platform::Ref<HealthSystems::BrakkaHealthSystem>> _fallenSystems;
    std::vector<Platform::Ref<HealthSystems::BrakkaHealthSystem>> _victims; // the copy a hit walks
    bool _dealingHit = false;
    int _currentDamageAppliedCount = 0;
    Platform::Ref<PunchAction> _currentAction;
    PunchPlayback _playback;
    Platform::Ref<AnimatorActionProcessor> _subscribed;
    Platform::Ref<Tovel::CollisionDelegates::TriggerDelegate> _subscribedTrigger;
};

} // namespace Brakka
