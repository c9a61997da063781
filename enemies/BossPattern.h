#pragma once

#include "combat/health/DamageArgs.h"
#include "fighters/Unit.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

class BossEntrance;
class EnemyAI;

// A boss's own pattern on top of its enemy behaviour. Guard: after _hitsBeforeGuard blows the boss
// stands still behind its guard for _guardSeconds and every blow is ignored; then it backs off for
// up to _backOffSeconds (until it stands farther than _chargeDistance) and charges. Charge: the
// boss runs at the player at _chargeSpeed and punches the moment it is in reach, or gives up
// after _chargeSeconds; a boss that finds itself farther than _chargeDistance from the player
// also charges, once _chargeCooldown has passed since its last charge. Neither begins during the
// boss's entrance.
class BossPattern : public Platform::Component {
public:
    enum class Phase { Fighting, Guarding, BackingOff, Charging };

    Phase CurrentPhase() const { return _phase; }
    // Blows taken since the last guard ended.
    int BlowsTaken() const { return _blowsTaken; }
    int Guards() const { return _guards; }
    int Charges() const { return _charges; }

    void Guard();
    void Charge();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<BossPattern>& f);

    Platform::Ref<Unit> _unit;
    Platform::Ref<EnemyAI> _ai;
    Platform::Ref<BossEntrance> _entrance;
    // 0: the boss never guards.
    int _hitsBeforeGuard = 4;
    float _guardSeconds = 1.5f;
    // 0: after its guard the boss fights on where it stands.
    float _backOffSeconds = 0.8f;
    // Shown while the guard is up.
    Platform::Ref<Platform::GameObject> _guardVisual;
    // 0: the boss never charges.
    float _chargeDistance = 3;
    float _chargeSpeed = 3;
    float _chargeSeconds = 1.5f;
    float _chargeCooldown = 3;
    // Shown while the boss charges.
    Platform::Ref<Platform::GameObject> _chargeVisual;
    Platform::WiredEvent<> _onGuard;
    Platform::WiredEvent<> _onCharge;

private:
    Platform::Routine GuardRoutine();
    Platform::Routine ChargeRoutine();
    Platform::Routine BackOffRoutine();
    void BackOff();
    void OnDamaged();
    void EndGuard();
    void DropGuard();
    void EndCharge();
    void Hold(bool held);
    bool ReadyToCharge() const;
    bool SelfAlive() const;
    const Unit* Player() const;
    float DistanceToPlayer() const;
    float ReachOfPunch() const;

    Phase _phase = Phase::Fighting;
    int _blowsTaken = 0;
    int _guards = 0;
    int _charges = 0;
    double _nextCharge = 0;
    Platform::RoutineHandle _routine;
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
};

} // namespace Brakka
