/*
 * Drives a boss through guarding, backing off and charging as a small state machine in which
 * _phase names the current step and _routine holds its timer. Blows counted in OnDamaged raise the
 * guard; its end leads to a back-off and then a charge, or straight back to fighting. Update
 * separately starts a charge when the player is too far away. The enemy behaviour stays held from
 * the start of a guard or charge until the sequence ends, so that the two do not give the fighter
 * competing orders.
 */
#include "enemies/BossPattern.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "enemies/BossEntrance.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyConfig.h"
#include "enemies/PlayerLookup.h"
#include "fighters/RootMotionMovement.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Brakka {

namespace {
// How often a charge re-aims at the player.
constexpr float kChargeAim = 0.2f;
} // namespace

void BossPattern::Describe(Platform::Fields<BossPattern>& f) {
    f.Add("_unit", &BossPattern::_unit)
        .Add("_ai", &BossPattern::_ai)
        .Add("_entrance", &BossPattern::_entrance)
        .Add("_hitsBeforeGuard", &BossPattern::_hitsBeforeGuard)
        .Add("_guardSeconds", &BossPattern::_guardSeconds)
        .Add("_guardVisual", &BossPattern::_guardVisual)
        .Add("_backOffSeconds", &BossPattern::_backOffSeconds)
        .Add("_chargeDistance", &BossPattern::_chargeDistance)
        .Add("_chargeSpeed", &BossPattern::_chargeSpeed)
        .Add("_chargeSeconds", &BossPattern::_chargeSeconds)
        .Add("_chargeCooldown", &BossPattern::_chargeCooldown)
        .Add("_chargeVisual", &BossPattern::_chargeVisual)
        .Add("_onGuard", &BossPattern::_onGuard)
        .Add("_onCharge", &BossPattern::_onCharge);
    f.Method("Guard", &BossPattern::Guard).Method("Charge", &BossPattern::Charge);
}

void BossPattern::Start() {
    if (auto* health = _unit ? _unit->HealthSystem() : nullptr) {
        health->OnDamageApplied.Subscribe(this, [this](const HealthSystems::DamageArgs&) { OnDamaged(); });
        _subscribed = health;
    }
}

void BossPattern::OnDestroy() {
    if (auto* health = _subscribed.Get()) health->OnDamageApplied.Unsubscribe(this);
}

void BossPattern::OnDisable() {
    // A boss switched off mid-phase is not left guarded, backing off or charging.
    if (!_routine.IsDone()) StopRoutine(_routine);
    _routine = {};
    // DropGuard rather than EndGuard, which could start a back-off on a boss being switched off.
    // The hold is released at the end, since neither DropGuard nor leaving the back-off does so.
    DropGuard();
    if (_phase == Phase::BackingOff) _phase = Phase::Fighting;
    if (_phase == Phase::Charging) EndCharge();
    Hold(false);
}

bool BossPattern::SelfAlive() const {
    auto* health = _unit ? _unit->HealthSystem() : nullptr;
    return health && health->IsAlive();
}

const Unit* BossPattern::Player() const {
    return PlayerUnitOf(_unit ? _unit->GetLevelConfig() : nullptr);
}

float BossPattern::DistanceToPlayer() const {
    const Unit* player = Player();
    // Zero counts as near, so a missing player never looks far enough away to charge at.
    if (!player) return 0;
    return std::abs(player->GetTransform().GetPosition().z - GetTransform().GetPosition().z);
}

float BossPattern::ReachOfPunch() const {
    const auto* config = _ai ? _ai->Config() : nullptr;
    // The same distance at which the enemy behaviour stops walking and prepares its punch, with
    // 0.75 when there is no config.
    return config ? config->TargetDistance() : 0.75f;
}

void BossPattern::Hold(bool held) {
    if (EnemyAI* ai = _ai.Get()) ai->SetHeld(held);
}

void BossPattern::OnDamaged() {
    // Blows landing during a back-off or a charge do not count towards the next guard. With
    // _hitsBeforeGuard at 4, the fourth counted blow raises it, and the count returns to zero when
    // the guard drops.
    if (_phase != Phase::Fighting || !SelfAlive()) return;
    ++_blowsTaken;
    if (_hitsBeforeGuard > 0 && _blowsTaken >= _hitsBeforeGuard) Guard();
}

void BossPattern::Guard() {
    if (_phase != Phase::Fighting || !SelfAlive()) return;
    _phase = Phase::Guarding;
    ++_guards;
    Hold(true);
    if (RootMotionMovement* movement = _unit ? _unit->RootMotionMovement() : nullptr)
        movement->StopMovement();
    if (auto* health = _unit ? _unit->HealthSystem() : nullptr) health->SetCanBeDamaged(false);
    if (Platform::GameObject* visual = _guardVisual.Get()) visual->SetActive(true);
    _onGuard.Invoke();
    _routine = StartRoutine(GuardRoutine());
}

Platform::Routine BossPattern::GuardRoutine() {
    co_await Platform::Wait::Seconds(_guardSeconds);
    // Cleared first, so that EndGuard does not try to stop the very routine that is calling it.
    // The other routines clear the handle before finishing for similar reasons.
    _routine = {};
    EndGuard();
}

// Undoes the guard's effects but leaves the enemy behaviour held; the caller decides whether to
// release it or go on to a back-off.
void BossPattern::DropGuard() {
    if (_phase != Phase::Guarding) return;
    if (auto* health = _unit ? _unit->HealthSystem() : nullptr) health->SetCanBeDamaged(true);
    if (Platform::GameObject* visual = _guardVisual.Get()) visual->SetActive(false);
    _blowsTaken = 0;
    _phase = Phase::Fighting;
}

void BossPattern::EndGuard() {
    if (_phase != Phase::Guarding) return;
    if (!_routine.IsDone()) StopRoutine(_routine);
    _routine = {};
    DropGuard();
    // The behaviour stays held through the back-off, which passes straight into a charge. If
    // either setting is 0, the fight resumes at once.
    if (_backOffSeconds > 0 && _chargeDistance > 0 && SelfAlive()) {
        BackOff();
    } else {
        Hold(false);
    }
}

void BossPattern::BackOff() {
    _phase = Phase::BackingOff;
    _routine = StartRoutine(BackOffRoutine());
}

Platform::Routine BossPattern::BackOffRoutine() {
    const double end = Platform::Time::GameTime() + _backOffSeconds;
    double nextStep = 0;
    // Ends on time, on the boss's death, on losing the player, or once the boss stands farther
    // away than the charge distance.
    while (Platform::Time::GameTime() < end && SelfAlive() && Player() &&
           DistanceToPlayer() <= _chargeDistance) {
        RootMotionMovement* movement = _unit ? _unit->RootMotionMovement() : nullptr;
        if (movement && Platform::Time::GameTime() >= nextStep) {
            // Away from the player, far enough that the run does not stop short of the charge distance.
            const float own = GetTransform().GetPosition().z;
            const float away = own >= Player()->GetTransform().GetPosition().z ? 1.0f : -1.0f;
            Platform::Vector3 goal = GetTransform().GetPosition();
            // With a charge distance of 3, a boss at z 5 and a player at 4 give a goal of 9, which
            // is 5 from the player and so past the limit. A player at 6 gives a goal of 1 instead.
            goal.z = own + away * (_chargeDistance + 1);
            movement->MoveTo(goal);
            nextStep = Platform::Time::GameTime() + kChargeAim;
        }
        co_await Platform::Wait::NextFrame();
    }
    _routine = {};
    if (RootMotionMovement* movement = _unit ? _unit->RootMotionMovement() : nullptr)
        movement->StopMovement();
    // Charge refuses to start outside Fighting, so the phase changes first. The handle was cleared
    // earlier because Charge stores its own routine there.
    _phase = Phase::Fighting;
    if (SelfAlive() && Player()) {
        // Goes directly to Charge, so neither the cooldown nor the distance reached matters after
        // a back-off.
        Charge();
    } else {
        Hold(false);
    }
}

bool BossPattern::ReadyToCharge() const {
    if (_phase != Phase::Fighting || _chargeDistance <= 0 || !SelfAlive()) return false;
    // A boss with no entrance assigned passes this check.
    if (const BossEntrance* entrance = _entrance.Get(); entrance && !entrance->IsDone()) return false;
    if (Platform::Time::GameTime() < _nextCharge) return false;
    if (const EnemyAI* ai = _ai.Get(); ai && ai->RestoringAfterDamage()) return false;
    const Unit* player = Player();
    const auto* health = player ? player->HealthSystem() : nullptr;
    // A downed or untouchable player is not charged at, as the enemy behaviour does not punch it.
    if (!health || !health->IsAlive() || !health->CanBeDamaged()) return false;
    // Strictly farther: with a charge distance of 3, a player exactly 3 away is left to the enemy
    // behaviour, and one 3.2 away is charged at.
    return DistanceToPlayer() > _chargeDistance;
}

void BossPattern::Update() {
    if (ReadyToCharge()) Charge();
}

void BossPattern::Charge() {
    // Checks just what a charge cannot do without; cooldown, distance and entrance are tested in
    // ReadyToCharge, which direct callers bypass.
    if (_phase != Phase::Fighting || !SelfAlive() || !Player()) return;
    _phase = Phase::Charging;
    ++_charges;
    Hold(true);
    if (Platform::GameObject* visual = _chargeVisual.Get()) visual->SetActive(true);
    _onCharge.Invoke();
    _routine = StartRoutine(ChargeRoutine());
}

Platform::Routine BossPattern::ChargeRoutine() {
    const double end = Platform::Time::GameTime() + _chargeSeconds;
    double nextAim = 0;
    while (Platform::Time::GameTime() < end && SelfAlive()) {
        const Unit* player = Player();
        const auto* health = player ? player->HealthSystem() : nullptr;
        if (!health || !health->IsAlive()) break;
        if (DistanceToPlayer() <= ReachOfPunch()) {
            // In reach: the charge ends in a punch at once.
            if (EnemyAI* ai = _ai.Get()) ai->Punch();
            break;
        }
        RootMotionMovement* movement = _unit ? _unit->RootMotionMovement() : nullptr;
        // The reach is tested every frame, but the run is re-aimed only every 0.2 seconds.
        if (movement && Platform::Time::GameTime() >= nextAim) {
            movement->SetSpeed(_chargeSpeed);
            movement->MoveTo(player->GetTransform().GetPosition());
            nextAim = Platform::Time::GameTime() + kChargeAim;
        }
        co_await Platform::Wait::NextFrame();
    }
    _routine = {};
    EndCharge();
}

void BossPattern::EndCharge() {
    // Reached from the routine's end and from OnDisable; the phase check makes a second call do
    // nothing.
    if (_phase != Phase::Charging) return;
    if (!_routine.IsDone()) StopRoutine(_routine);
    _routine = {};
    if (RootMotionMovement* movement = _unit ? _unit->RootMotionMovement() : nullptr) {
        movement->StopMovement();
        movement->ResetSpeed();
    }
    if (Platform::GameObject* visual = _chargeVisual.Get()) visual->SetActive(false);
    // Counted from the end of the charge: one ending at 12 seconds with a cooldown of 3 lets
    // Update start another from 15.
    _nextCharge = Platform::Time::GameTime() + _chargeCooldown;
    _phase = Phase::Fighting;
    Hold(false);
}

} // namespace Brakka
