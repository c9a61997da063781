/*
 * Runs a boss's entrance as one routine: it waits for the unit, calls Begin, repeats WalkIn until
 * the time is up, then calls End. What Begin switches off or holds, End gives back, so a change to
 * one usually needs its counterpart in the other. _phase tells other components, such as the
 * boss's attack pattern, when the entrance is over.
 */
#include "enemies/BossEntrance.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "enemies/EnemyAI.h"
#include "enemies/PlayerLookup.h"
#include "fighters/RootMotionMovement.h"
#include "flow/BrakkaLevel.h"
#include "flow/LevelConfig.h"
#include "flow/seams/LevelPlayer.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "utilities/camera_shake/CameraHold.h"

#include <cmath>

namespace Brakka {

using Tovel::CameraEffects::CameraHold;

namespace {
// How often the walk-in re-aims at the player.
constexpr float kWalkInStep = 0.25f;
} // namespace

void BossEntrance::Start() {
    StartRoutine(Entrance());
}

void BossEntrance::OnDestroy() {
    // Destroyed halfway, the entrance never reaches End, so the camera hold is released here; once
    // the phase is Done, End has already released it.
    if (IsEntering() && _holdCamera) CameraHold::Release();
}

LevelPlayer* BossEntrance::Player() const {
    LevelConfig* config = _unit ? _unit->GetLevelConfig() : nullptr;
    return config ? config->PlayerUnit() : nullptr;
}

Platform::Routine BossEntrance::Entrance() {
    Unit* unit = _unit.Get();
    if (!unit) co_return;
    co_await unit->WaitUntilInitialized();
    // Skipping still has to set Done, because BossPattern starts no charge of its own until then.
    // Neither event fires in this case.
    if (_seconds <= 0) {
        _phase = Phase::Done;
        co_return;
    }
    Begin();
    const double end = Platform::Time::GameTime() + _seconds;
    // The time is checked once per step, so an entrance can outlast _seconds by up to about one
    // step of 0.25.
    while (Platform::Time::GameTime() < end) {
        WalkIn();
        co_await Platform::Wait::Seconds(kWalkInStep);
    }
    End();
}

void BossEntrance::Begin() {
    _phase = Phase::Entering;
    if (EnemyAI* ai = _ai.Get()) ai->SetHeld(true);
    if (auto* health = _unit ? _unit->HealthSystem() : nullptr) health->SetCanBeDamaged(false);
    if (LevelPlayer* player = Player()) {
        // Remembered so that End does not switch on input that was already off before the
        // entrance.
        _playerInputWasActive = player->IsInputActive();
        player->SetInputActive(false);
    }
    if (Platform::GameObject* title = _title.Get()) title->SetActive(true);
    if (_holdCamera) CameraHold::HoldOn(&GetGameObject(), _seconds);
    _onStarted.Invoke();
}

void BossEntrance::WalkIn() {
    Unit* unit = _unit.Get();
    const Unit* player = PlayerUnitOf(unit ? unit->GetLevelConfig() : nullptr);
    RootMotionMovement* movement = unit ? unit->RootMotionMovement() : nullptr;
    if (!player || !movement) return;
    const float own = GetTransform().GetPosition().z;
    Platform::Vector3 goal = player->GetTransform().GetPosition();
    if (std::abs(goal.z - own) <= _walkInDistance) {
        if (movement->IsMoving()) movement->StopMovement();
        return;
    }
    // Stops short of the player on the boss's own side: with a distance of 2, a boss at z 10 and a
    // player at 4 give a goal of 6, while a boss at 0 and a player at 5 give 3.
    goal.z += goal.z > own ? -_walkInDistance : _walkInDistance;
    movement->MoveTo(goal);
}

void BossEntrance::End() {
    _phase = Phase::Done;
    if (Platform::GameObject* title = _title.Get()) title->SetActive(false);
    if (_holdCamera) CameraHold::Release();
    if (auto* health = _unit ? _unit->HealthSystem() : nullptr) health->SetCanBeDamaged(true);
    if (EnemyAI* ai = _ai.Get()) ai->SetHeld(false);
    // The taps come back only to a player whose stage still runs (not one that died or won meanwhile).
    LevelConfig* config = _unit ? _unit->GetLevelConfig() : nullptr;
    const BrakkaLevel* level = config ? config->Level() : nullptr;
    if (LevelPlayer* player = Player(); player && _playerInputWasActive && level && level->StageInProgress)
        player->SetInputActive(true);
    _onEnded.Invoke();
}

} // namespace Brakka
