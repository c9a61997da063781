#include "enemies/EnemyAI.h"

#include "combat/combos/ComboManager.h"
#include "combat/health/BrakkaHealthSystem.h"
#include "enemies/EnemyConfig.h"
#include "enemies/EnemyManager.h"
#include "enemies/PlayerLookup.h"
#include "fighters/RootMotionMovement.h"
#include "fighters/Unit.h"
#include "fighters/UnitAim.h"
#include "flow/BrakkaLevel.h"
#include "flow/LevelConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <cmath>

namespace Brakka {

using Platform::Wait;

namespace {
float Z(const Platform::Component& c) {
    return c.GetTransform().GetPosition().z;
}
} // namespace

float EnemyAI::DistanceToPlayer() const {
    if (!_player) return 0;
    return std::abs(Z(*_player) - Z(*this));
}

bool EnemyAI::PlayerAlive() const {
    auto* health = _player ? _player->HealthSystem() : nullptr;
    return health && health->IsAlive();
}

bool EnemyAI::PlayerCanBeDamaged() const {
    auto* health = _player ? _player->HealthSystem() : nullptr;
    return health && health->CanBeDamaged();
}

bool EnemyAI::SelfAlive() const {
    auto* health = _unit ? _unit->HealthSystem() : nullptr;
    return health && health->IsAlive();
}

// Waits are built outside the routines' co_await expressions: GCC 12 destroys a closure that owns a
// capture twice when it is built inside one.
// Only this component's own routines wait on it, and they end with it, so `this` stays valid for as
// long as the predicate is asked (and the small closure needs no heap block).
Wait EnemyAI::UntilRecovered() const {
    return Wait::Until([this] { return !_restoringAfterDamage && !_held; });
}

Wait EnemyAI::UntilStageInProgress(int index) const {
    Platform::Ref<Unit> unit = _unit;
    return Wait::Until([unit, index] {
        LevelConfig* config = unit ? unit->GetLevelConfig() : nullptr;
        BrakkaLevel* level = config ? config->Level() : nullptr;
        return !unit || (level && level->StageInProgress && level->CurrentStageIndex == index);
    });
}

void EnemyAI::Start() {
    StartRoutine(MainRoutine());
}

void EnemyAI::OnDestroy() {
    if (auto* health = _subscribed.Get()) health->OnDamageApplied.Unsubscribe(this);
}

Platform::Routine EnemyAI::MainRoutine() {
    Unit* unit = _unit.Get();
    if (!unit) co_return;
    _config = dynamic_cast<EnemyConfig*>(unit->UnitConfig());
    if (!_config) {
        // Without its timings the enemy cannot fight; it stays a passive target.
        Platform::Log::Error("EnemyAI on '" + GetGameObject().GetName() +
                             "': the unit's config is not an EnemyConfig; the enemy will not fight");
    }
    co_await unit->WaitUntilInitialized();
    unit = _unit.Get();
    if (!unit) co_return;

    _player = PlayerUnitOf(unit->GetLevelConfig());
    _movement = unit->RootMotionMovement();
    if (auto* aim = unit->Aim()) aim->SetTarget(_player.Get());
    if (auto* health = unit->HealthSystem()) {
        health->OnDamageApplied.Subscribe(this, [this](const HealthSystems::DamageArgs& a) { OnDamaged(a); });
        _subscribed = health;
    }

    if (_waitForStageIndex >= 0) {
        co_await UntilStageInProgress(_waitForStageIndex);
        LevelConfig* config = _unit ? _unit->GetLevelConfig() : nullptr;
        BrakkaLevel* level = config ? config->Level() : nullptr;
        if (auto* manager = level ? dynamic_cast<EnemyManager*>(level->EnemyManager()) : nullptr)
            manager->RegisterEnemyOnStage(*_unit);
    }

    while (SelfAlive()) {
        co_await Wait::NextFrame();
        co_await UntilRecovered();
        // Standing still while the player is down; looking again every frame.
        if (!PlayerAlive()) continue;
        co_await StartRoutine(MoveToPlayer());
        // Closing in, but no punches at a player who cannot be hurt.
        if (!PlayerCanBeDamaged()) continue;
        co_await StartRoutine(MakePunch());
    }
}

Platform::Routine EnemyAI::MoveToPlayer() {
    co_await UntilRecovered();
    if (!_config || !_player) co_return;
    if (DistanceToPlayer() > _config->TargetDistance() && !_movingFirstTime) {
        // A pause before walking after the player again, so that an enemy knocked away or left
        // behind reads as gathering itself rather than sliding after the player at once.
        co_await Wait::Seconds(_config->MovementDelay());
        // A hit during the pause: the enemy recovers before it walks.
        co_await UntilRecovered();
    }
    while (_player && !_held && DistanceToPlayer() > _config->TargetDistance()) {
        _movingFirstTime = false;
        if (auto* movement = _movement.Get()) movement->MoveTo(_player->GetTransform().GetPosition());
        co_await Wait::Seconds(_updatePlayerPositionDelay);
    }
}

Platform::Routine EnemyAI::MakePunch() {
    co_await UntilRecovered();
    if (!_config) co_return;
    if (_firstPunch) {
        co_await Wait::Seconds(_config->FirstPunchDelay());
    } else {
        const Platform::Vector2 range = _config->PunchDelayRange();
        co_await Wait::Seconds(Platform::Random::Range(range.x, range.y));
    }
    // A hit during the delay takes the punch away.
    if (_restoringAfterDamage || _held || !SelfAlive()) co_return;
    _firstPunch = false;
    Punch();
}

void EnemyAI::Punch() {
    Unit* unit = _unit.Get();
    if (!unit || !_player) return;
    const InputHandler::InputArea side =
        Z(*_player) - Z(*unit) >= 0 ? InputHandler::InputArea::Right : InputHandler::InputArea::Left;
    // Content may leave the hub's link empty; the fighter's own combo manager is the one meant.
    Brakka::ComboManager* combos = unit->ComboManager();
    if (!combos) combos = unit->GetGameObject().GetComponent<Brakka::ComboManager>();
    if (combos) combos->PunchInput(side);
    OnPunchSent.Raise(side);
}

void EnemyAI::OnDamaged(const HealthSystems::DamageArgs&) {
    if (!_restoreAfterDamageRoutine.IsDone()) {
        StopRoutine(_restoreAfterDamageRoutine);
        _restoringAfterDamage = true;
    }
    _restoreAfterDamageRoutine = StartRoutine(RestoreAfterDamageRoutiune());
}

Platform::Routine EnemyAI::RestoreAfterDamageRoutiune() {
    _restoringAfterDamage = true;
    co_await Wait::Seconds(_config ? _config->TakeDamageRestoreTime() : 0.0f);
    _restoringAfterDamage = false;
}

} // namespace Brakka
