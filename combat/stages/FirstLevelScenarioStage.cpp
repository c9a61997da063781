#include "combat/stages/FirstLevelScenarioStage.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "combat/stages/StagePlayerUnit.h"
#include "fighters/MotionSolver.h"
#include "fighters/Unit.h"
#include "flow/LevelConfig.h"
#include "platform/animation/Animator.h"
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
        _subscribedStage = stage;
    }
}

void FirstLevelScenarioStage::OnDestroy() {
    if (LevelStage* stage = _subscribedStage.Get()) stage->OnStageStarted.Unsubscribe(this);
    if (MotionSolver* solver = _playerSolver.Get()) solver->OnBoundsCollision.Unsubscribe(this);
}

Unit* FirstLevelScenarioStage::PlayerUnit() const {
    return StagePlayerUnit(_stage.Get());
}

void FirstLevelScenarioStage::StageStarted(LevelStage*) {
    Unit* player = PlayerUnit();
    if (!player) return;
    if (auto* health = player->HealthSystem()) health->SetGod(true);
    // The player's health bar is hidden while the scenario plays (health bars are not part of the
    // fighter's hub yet, so there is nothing to hide).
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
    if (MotionSolver* solver = _playerSolver.Get()) solver->OnBoundsCollision.Unsubscribe(this);
    _playerSolver = nullptr;
    if (Platform::GameObject* boss = _boss.Get()) {
        const Unit* bossUnit = boss->GetComponent<Unit>();
        if (auto* health = bossUnit ? bossUnit->HealthSystem() : nullptr) health->TakeDamage(this);
        boss->SetActive(false);
    }
    if (Unit* player = PlayerUnit(); player && player->HealthSystem()) player->HealthSystem()->SetGod(false);
    // The health bar would come back after _healthbarEnableDelay seconds here.
    if (LevelStage* stage = _stage.Get()) stage->FinishStage();
    RoutineWrapperMethods::RunDelayed(*this, kBoundsEventOffDelay, [event = _boundsPlayerEvent] {
        if (BoundsCollisionEvent* e = event.Get()) e->SetIsActive(false);
    });
}

} // namespace Brakka
