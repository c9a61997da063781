/*
 * Runs a scripted scene between two events. The stage's start makes the player invulnerable, hides
 * its health bar and begins listening to its MotionSolver; the first bounds collision then deals
 * this object's damage to the boss, lifts the invulnerability, finishes the stage and schedules
 * the delayed switches. Objects found at the start are kept in references, so that later steps
 * reach the same ones.
 */
#include "combat/stages/FirstLevelScenarioStage.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "combat/stages/StagePlayerUnit.h"
#include "fighters/MotionSolver.h"
#include "fighters/Unit.h"
#include "flow/LevelConfig.h"
#include "platform/animation/Animator.h"
#include "presentation/healthbar/HealthIndicator.h"
#include "utilities/routines/RoutineWrapperMethods.h"

namespace Brakka {

using Tovel::Routines::RoutineWrapperMethods;

namespace {
// The bounds event of the player stays on a little after the scenario, for the scene's effects.
constexpr float kBoundsEventOffDelay = 1.0f;
} // namespace

void FirstLevelScenarioStage::Describe(Platform::Fields<FirstLevelScenarioStage>& f) {
    f.Add("_stage", &FirstLevelScenarioStage::_stage)
        .Add("_boss", &FirstLevelScenarioStage::_boss)
        .Add("_healthbarEnableDelay", &FirstLevelScenarioStage::_healthbarEnableDelay);
}

void FirstLevelScenarioStage::Awake() {
    if (LevelStage* stage = _stage.Get()) {
        stage->OnStageStarted.Subscribe(this, [this](LevelStage* s) { StageStarted(s); });
        // Remembered apart from the public _stage, so that OnDestroy unsubscribes from the stage
        // subscribed to here even if _stage is changed.
        _subscribedStage = stage;
    }
}

void FirstLevelScenarioStage::OnDestroy() {
    if (LevelStage* stage = _subscribedStage.Get()) stage->OnStageStarted.Unsubscribe(this);
    // Still set only if the scene started and never reached the bounds; PlayerHitBounds clears it.
    if (MotionSolver* solver = _playerSolver.Get()) solver->OnBoundsCollision.Unsubscribe(this);
}

Unit* FirstLevelScenarioStage::PlayerUnit() const {
    return StagePlayerUnit(_stage.Get());
}

void FirstLevelScenarioStage::SetHealthbarActive(Unit& player, bool active) {
    if (HealthIndicator* bar = player.Healthbar()) bar->GetGameObject().SetActive(active);
}

void FirstLevelScenarioStage::StageStarted(LevelStage*) {
    Unit* player = PlayerUnit();
    // Without a player nothing is subscribed, so the scene does not play and the stage is not
    // finished from here.
    if (!player) return;
    _playerUnit = player;
    if (auto* health = player->HealthSystem()) health->SetGod(true);
    // The player's health bar is hidden while the scenario plays.
    SetHealthbarActive(*player, false);
    if (MotionSolver* solver = player->MotionSolver()) {
        solver->OnBoundsCollision.Subscribe(this, [this] { PlayerHitBounds(); });
        _playerSolver = solver;
    }
    if (auto* event = player->GetGameObject().GetComponentInChildren<BoundsCollisionEvent>(true)) {
        _boundsPlayerEvent = event;
        event->SetIsActive(true);
    }
}

void FirstLevelScenarioStage::PlayerHitBounds() {
    // Unsubscribing first makes this a one-time step: later collisions must not damage the boss or
    // finish the stage again.
    if (MotionSolver* solver = _playerSolver.Get()) solver->OnBoundsCollision.Unsubscribe(this);
    _playerSolver = nullptr;
    if (Platform::GameObject* boss = _boss.Get()) {
        const Unit* bossUnit = boss->GetComponent<Unit>();
        // The boss takes the hit while its object is still on, with this component as the causer,
        // so the damage is 999999. A boss without a Unit or health is just hidden.
        if (auto* health = bossUnit ? bossUnit->HealthSystem() : nullptr) health->TakeDamage(this);
        boss->SetActive(false);
    }
    if (Unit* player = PlayerUnit(); player && player->HealthSystem()) player->HealthSystem()->SetGod(false);
    // Owned by the player: the stage may be switched off before the delay is over.
    if (Unit* player = _playerUnit.Get()) {
        RoutineWrapperMethods::RunDelayed(*player, _healthbarEnableDelay, [unit = _playerUnit] {
            // The unit is looked up again after the delay, as it may be gone by then.
            if (Unit* u = unit.Get()) SetHealthbarActive(*u, true);
        });
    }
    if (LevelStage* stage = _stage.Get()) stage->FinishStage();
    RoutineWrapperMethods::RunDelayed(*this, kBoundsEventOffDelay, [event = _boundsPlayerEvent] {
        if (BoundsCollisionEvent* e = event.Get()) e->SetIsActive(false);
    });
}

} // namespace Brakka
