#pragma once

#include "fighters/Unit.h"
#include "fighters/input/InputHandler.h"

#include "combat/health/DamageArgs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

namespace Brakka {

class EnemyConfig;
class RootMotionMovement;
class Unit;

// An enemy's behaviour: closes in on the player along the arena, waits its punch delay and feeds
// one punch into its own combo machinery on the player's side; every hit it takes makes it
// passive for its recovery time.
class EnemyAI : public Platform::Component {
public:
    // Raised with the side of every punch handed to the combo manager.
    Platform::Event<InputHandler::InputArea> OnPunchSent;

    EnemyConfig* Config() const { return _config; }
    float DistanceToPlayer() const;
    bool RestoringAfterDamage() const { return _restoringAfterDamage; }
    bool FirstPunch() const { return _firstPunch; }
    // Another behaviour of the enemy (a boss's entrance, guard or charge) takes it over: while held
    // no approach or punch delay begins, an approach under way stops re-aiming, and a punch whose
    // delay ends meanwhile is dropped.
    void SetHeld(bool held) { _held = held; }
    bool Held() const { return _held; }
    // One punch on the player's side at once, as the fighting loop throws it after its delay.
    void Punch();

    Platform::Routine MoveToPlayer();
    Platform::Routine MakePunch();
    void OnDamaged(const HealthSystems::DamageArgs& args);
    Platform::Routine RestoreAfterDamageRoutiune();

    void Start() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<EnemyAI>& f) {
        f.Add("_waitForStageIndex", &EnemyAI::_waitForStageIndex)
            .Add("_unit", &EnemyAI::_unit)
            .Add("_updatePlayerPositionDelay", &EnemyAI::_updatePlayerPositionDelay);
    }

    // -1: fights as soon as it is initialised; otherwise waits for that stage and then registers.
    int _waitForStageIndex = -1;
    Platform::Ref<Unit> _unit;
    // Seconds between two re-aims of the approach at the player's current position.
    float _updatePlayerPositionDelay = 0.25f;

private:
    Platform::Routine MainRoutine();
    Platform::Wait UntilRecovered() const;
    Platform::Wait UntilStageInProgress(int index) const;
    bool PlayerAlive() const;
    bool PlayerCanBeDamaged() const;
    bool SelfAlive() const;

    Platform::Ref<RootMotionMovement> _movement;
    Platform::Ref<Unit> _player;
    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
    EnemyConfig* _config = nullptr;
    bool _restoringAfterDamage = false;
    Platform::RoutineHandle _restoreAfterDamageRoutine;
    bool _firstPunch = true;
    bool _held = false;
    // The first approach starts at once, so that a new enemy walks straight onto the screen.
    bool _movingFirstTime = true;
};

} // namespace Brakka
