/*
 * Picks a target by ray and keeps the fighter turned toward it. FindTarget turns first and accepts
 * an empty result, while HasTargetAtDirection does not turn and replaces the target only when the
 * ray finds a fighter. Both store it through SetTarget, and Update then reads it to choose a side.
 * Explicit turns and tracking turns both pass through TurnTo, which keeps the aim's own side and
 * forwards changes to the solver.
 */
#include "fighters/UnitAim.h"

#include "combat/health/BrakkaHealthSystem.h"
#include "fighters/Unit.h"
#include "fighters/UnitTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <cmath>

namespace Brakka {

namespace {
MotionSolver::LookSide SideOf(float z) {
    return z >= 0 ? MotionSolver::LookSide::Right : MotionSolver::LookSide::Left;
}

// A unit without a health system counts as not alive here, so the aim does not track it.
bool IsAlive(Unit& unit) {
    HealthSystems::BrakkaHealthSystem* health = unit.HealthSystem();
    return health && health->IsAlive();
}
} // namespace

void UnitAim::Describe(Platform::Fields<UnitAim>& f) {
    f.Add("_motionSolver", &UnitAim::_motionSolver)
        .Add("_raycastMask", &UnitAim::_raycastMask)
        .Add("_maxDistance", &UnitAim::_maxDistance)
        .Add("_minRotateDistane", &UnitAim::_minRotateDistane)
        .Add("_rotateToTarget", &UnitAim::_rotateToTarget)
        .Add("_animator", &UnitAim::_animator);
}

void UnitAim::Awake() {
    if (!_animator) _animator = GetGameObject().GetComponent<Platform::Animator>();
    // Read from the real facing because TurnTo ignores a side equal to this one: a fighter placed
    // facing left but left at the default Right would not pass its first turn to the right on to
    // the solver.
    _currentLookSide = SideOf(GetTransform().Forward().z);
}

void UnitAim::Update() {
    KeepFacingTarget();
}

void UnitAim::FindTarget(const Platform::Vector3& direction) {
    SetLookSide(direction);
    SetTarget(CastAimRay(direction).fighter);
}

void UnitAim::SetTarget(Unit* target) {
    // Finding the same target again must not push it into _lastTarget. Going from A to B leaves A
    // as the last target; a miss after that leaves B as the last and none as the current.
    if (target != _currentTarget.Get()) {
        _lastTarget = _currentTarget;
        _currentTarget = target;
    }
    if (Platform::Animator* animator = _animator.Get()) animator->SetBool(HasTargetEnemy, true);
}

void UnitAim::SetLookSide(const Platform::Vector3& direction) {
    TurnTo(SideOf(direction.z));
}

bool UnitAim::HasTargetAtDirection(const Platform::Vector3& direction) {
    const Cast cast = CastAimRay(direction);
    if (Platform::Animator* animator = _animator.Get()) {
        // The flag follows any hit, not just fighters: a wall sets it true, yet the method returns
        // false and the target stays.
        animator->SetBool(HasTargetEnemy, cast.hitAnything);
        Platform::Log::Info(GetGameObject().GetName() +
                            ": target at direction: " + (cast.hitAnything ? "true" : "false"));
    }
    if (!cast.fighter) return false;
    SetTarget(cast.fighter);
    return true;
}

UnitAim::Cast UnitAim::CastAimRay(const Platform::Vector3& direction) const {
    Cast cast;
    // A zero vector cannot be normalised, so it counts as a miss.
    if (glm::length(direction) <= 0) return cast;
    Platform::RaycastHit hit;
    // Triggers count: fighters are found through their UnitTrigger colliders. The first collider
    // decides, so a wall in front hides whoever stands behind it.
    cast.hitAnything =
        Platform::Physics::Raycast(GetTransform().GetPosition(), glm::normalize(direction), hit, _maxDistance,
                                   _raycastMask, Platform::QueryTriggerInteraction::Collide);
    if (cast.hitAnything && hit.collider) {
        if (auto* trigger = hit.collider->GetGameObject().GetComponent<UnitTrigger>())
            cast.fighter = trigger->Unit();
    }
    return cast;
}

void UnitAim::TurnTo(MotionSolver::LookSide side) {
    // The aim pushes a side to the solver only when its own side changes; others turn the solver
    // directly without the aim noticing.
    if (side == _currentLookSide) return;
    _currentLookSide = side;
    if (MotionSolver* solver = _motionSolver.Get()) solver->RotateToSide(side);
}

void UnitAim::KeepFacingTarget() {
    Unit* target = _currentTarget.Get();
    // A dead target stays the current one; only the turning stops.
    if (!_rotateToTarget || !target || !IsAlive(*target)) return;
    const float dz = target->GetTransform().GetPosition().z - GetTransform().GetPosition().z;
    // The gap keeps the fighter from flipping while the two stand almost level. With a minimum of
    // 1, a dz of -0.5 changes nothing and -1.5 turns it Left.
    if (std::abs(dz) < _minRotateDistane) return;
    TurnTo(SideOf(dz));
}

} // namespace Brakka
