/*
 * Runs a pressed side through aim, dash and punch, and passes the level's requests on to the
 * components beside it. Awake subscribes to the shared press event and to the unit's death, which
 * is raised again as this class's own OnDeath; OnDestroy takes both back. The unit, the bounds and
 * the motion solver are looked up at each call, and a missing one is skipped.
 */
#include "fighters/input/PlayerInputHandler.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/PlayerUnit.h"
#include "fighters/RootMotionMovement.h"
#include "fighters/Unit.h"
#include "fighters/bounds/PlayerMovementBounds.h"
#include "flow/BrakkaLevel.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void PlayerInputHandler::Describe(Platform::Fields<PlayerInputHandler>& f) {
    f.Add("_aim", &PlayerInputHandler::_aim)
        .Add("_comboManager", &PlayerInputHandler::_comboManager)
        .Add("_dash", &PlayerInputHandler::_dash);
    f.Method("SetIsActive", &PlayerInputHandler::SetIsActive);
}

void PlayerInputHandler::Awake() {
    // The event is static and can outlive this component, and the lambda captures this, so
    // OnDestroy has to unsubscribe.
    InputHandler::OnInputDown().Subscribe(this, [this](InputHandler::InputArea area) { InputDown(area); });
    Unit* unit = OwnUnit();
    if (HealthSystems::BrakkaHealthSystem* health = unit ? unit->HealthSystem() : nullptr) {
        health->OnDeath.Subscribe(this, [this](const HealthSystems::DamageArgs&) { _onDeath.Raise(); });
        // Remembered so that OnDestroy leaves the same health system, whatever the unit returns by
        // then.
        _deathSource = health;
    }
}

void PlayerInputHandler::OnDestroy() {
    InputHandler::OnInputDown().Unsubscribe(this);
    if (auto* health = _deathSource.Get()) health->OnDeath.Unsubscribe(this);
}

Platform::Vector3 PlayerInputHandler::AimDirection(InputHandler::InputArea area) {
    return area == InputHandler::InputArea::Right ? Platform::Vector3(0, 0, 1) : Platform::Vector3(0, 0, -1);
}

void PlayerInputHandler::InputDown(InputHandler::InputArea area) {
    // A press that comes while input is off is dropped, not kept for later.
    if (!_isActive) return;
    // The dash reads the target that the aim has just chosen.
    if (UnitAim* aim = _aim.Get()) aim->FindTarget(AimDirection(area));
    if (DashToEnemy* dash = _dash.Get()) dash->HandleInput(area);
    if (ComboManager* combos = _comboManager.Get()) combos->PunchInput(area);
}

Unit* PlayerInputHandler::OwnUnit() const {
    return GetGameObject().GetComponent<Unit>();
}

LevelConfig* PlayerInputHandler::GetLevelConfig() const {
    const Unit* unit = OwnUnit();
    // The unit's config wins; the local copy serves an object that has no Unit.
    return unit ? unit->GetLevelConfig() : _levelConfig.Get();
}

void PlayerInputHandler::SetLevelConfig(LevelConfig* config) {
    _levelConfig = config;
    if (Unit* unit = OwnUnit()) unit->SetLevelConfig(config);
}

void PlayerInputHandler::Initialized() {
    if (Unit* unit = OwnUnit()) unit->Initialized();
}

void PlayerInputHandler::SetIsInitialized(bool initialized) {
    if (Unit* unit = OwnUnit()) unit->SetIsInitialized(initialized);
}

bool PlayerInputHandler::IsIdling() const {
    return PlayerUnit::IsIdling();
}

void PlayerInputHandler::SetStageBounds(Platform::Component* bounds, bool active) {
    auto* bounder = GetGameObject().GetComponent<PlayerMovementBounds>();
    if (!bounder) return;
    // Null, or a component of another type, becomes null in the cast, so SetBounds can receive
    // null; active is passed on either way.
    bounder->SetBounds(dynamic_cast<PlayerStageBounds*>(bounds));
    bounder->SetActive(active);
}

void PlayerInputHandler::MoveTo(const Platform::Vector3& position) {
    Unit* unit = OwnUnit();
    if (RootMotionMovement* movement = unit ? unit->RootMotionMovement() : nullptr)
        movement->MoveTo(position);
}

void PlayerInputHandler::SetStartPosition() {
    if (auto* solver = GetGameObject().GetComponent<MotionSolver>()) solver->SetStartPosition();
}

} // namespace Brakka
