/*
 * Turns a request to go somewhere into a run state on the animator and watches the transform to
 * know when to end it; nothing here writes the position. MoveTo fixes the goal, turns the solver
 * and starts the Movement routine, which restores the base speed when the run is over.
 * StopMovement cuts that routine off and leaves the speed as it is.
 */
#include "fighters/RootMotionMovement.h"

#include "fighters/MotionSolver.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

#include <cmath>

namespace Brakka {

void RootMotionMovement::Describe(Platform::Fields<RootMotionMovement>& f) {
    f.Add("_animator", &RootMotionMovement::_animator)
        .Add("_motionSolver", &RootMotionMovement::_motionSolver)
        .Add("_maxSpeed", &RootMotionMovement::_maxSpeed)
        .Add("_stopDistance", &RootMotionMovement::_stopDistance);
    f.Method("SetSpeed", &RootMotionMovement::SetSpeed)
        .Method("ResetSpeed", &RootMotionMovement::ResetSpeed)
        .Method("StopMovement", &RootMotionMovement::StopMovement);
}

void RootMotionMovement::Awake() {
    if (!_animator) _animator = GetGameObject().GetComponent<Platform::Animator>();
    // Taken once, here: later SetSpeed calls change _maxSpeed but not the speed ResetSpeed returns
    // to.
    _baseMaxSpeed = _maxSpeed;
    if (Platform::Animator* animator = _animator.Get()) animator->SetFloat(Speed, _maxSpeed);
}

void RootMotionMovement::SetSpeed(float speed) {
    _maxSpeed = speed;
    if (Platform::Animator* animator = _animator.Get()) animator->SetFloat(Speed, speed);
}

void RootMotionMovement::MoveTo(const Platform::Vector3& position) {
    const Platform::Vector3 own = GetTransform().GetPosition();
    _targetPosition = {own.x, own.y, position.z};
    if (MotionSolver* solver = _motionSolver.Get()) {
        solver->RotateToSide(_targetPosition.z - own.z >= 0 ? MotionSolver::LookSide::Right
                                                            : MotionSolver::LookSide::Left);
    }
    // The earlier run has to end first: two live routines would both switch IsRunning off, the
    // older one in the middle of the newer run.
    if (!_movementRoutine.IsDone()) StopRoutine(_movementRoutine);
    _movementRoutine = StartRoutine(Movement());
}

void RootMotionMovement::StopMovement() {
    if (!_movementRoutine.IsDone()) StopRoutine(_movementRoutine);
    _movementRoutine = {};
    if (Platform::Animator* animator = _animator.Get()) animator->SetBool(IsRunning, false);
}

Platform::Routine RootMotionMovement::Movement() {
    const Platform::Vector3 start = GetTransform().GetPosition();
    // The run covers the gap between the distance to the target and the stop distance; a target
    // closer than the stop distance still makes the fighter run forward by the difference.
    const float runDistance = std::abs(glm::distance(_targetPosition, start) - _stopDistance);
    if (Platform::Animator* animator = _animator.Get()) animator->SetBool(IsRunning, true);
    float remaining = runDistance;
    // With the target 5 away and a stop distance of 1, runDistance is 4; a reading of 3.995
    // covered leaves 0.005 and ends the loop. If runDistance is 0.01 or less, IsRunning goes on
    // and off without a frame between.
    while (remaining > 0.01f) {
        remaining = runDistance - glm::distance(start, GetTransform().GetPosition());
        co_await Platform::Wait::NextFrame();
    }
    if (Platform::Animator* animator = _animator.Get()) animator->SetBool(IsRunning, false);
    _movementRoutine = {};
    ResetSpeed();
}

} // namespace Brakka
