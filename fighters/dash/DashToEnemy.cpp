/*
 * Turns a tap on a new target into a timed slide toward it. HandleInput takes the aim's current
 * target, turns the fighter to its side and, when the distance fits, hands it to DashTo, which
 * starts a routine unless one is still running. The routine moves the fighter through the motion
 * solver once a frame and reports the start and the end to the animator and the event.
 */
#include "fighters/dash/DashToEnemy.h"

#include "combat/ContentChecks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Brakka {

void DashToEnemy::Validate(DashToEnemy& c, Platform::LoadContext& ctx) {
    ContentChecks::RequireSet(ctx, "_aim", c._aim);
    ContentChecks::RequireSet(ctx, "_motionSolver", c._motionSolver);
    ContentChecks::RequirePositive(ctx, "_dashSpeed", c._dashSpeed);
    ContentChecks::RequireNotNegative(ctx, "_dashMinDistance", c._dashMinDistance);
}

void DashToEnemy::Describe(Platform::Fields<DashToEnemy>& f) {
    f.Add("_animator", &DashToEnemy::_animator)
        .Add("_aim", &DashToEnemy::_aim)
        .Add("_motionSolver", &DashToEnemy::_motionSolver)
        .Add("_dashSpeed", &DashToEnemy::_dashSpeed)
        .Add("_dashMinDistance", &DashToEnemy::_dashMinDistance)
        .Add("_dashMaxDistance", &DashToEnemy::_dashMaxDistance)
        .Add("_onDashActiveChanged", &DashToEnemy::_onDashActiveChanged);
    f.Method("SetDashMinDistance", &DashToEnemy::SetDashMinDistance);
}

void DashToEnemy::HandleInput(InputHandler::InputArea /*area*/) {
    UnitAim* aim = _aim.Get();
    Unit* target = aim ? aim->CurrentTarget() : nullptr;
    // A fighter is dashed to at most once in a row.
    if (!target || target == _lastTarget.Get()) return;
    const Platform::Vector3 offset = target->GetTransform().GetPosition() - GetTransform().GetPosition();
    const float distance = glm::length(offset);
    if (MotionSolver* solver = _motionSolver.Get()) {
        solver->RotateToSide(offset.z >= 0 ? MotionSolver::LookSide::Right : MotionSolver::LookSide::Left);
    }
    // Too near or too far, the fighter has turned but _lastTarget is unchanged, so the same target
    // can be tapped again once the distance fits.
    if (distance < _dashMinDistance || distance > _dashMaxDistance) return;
    _lastTarget = target;
    DashTo(target, _dashMinDistance);
}

void DashToEnemy::DashTo(Unit* enemy, float stopDistance) {
    if (!enemy || !_dashRoutine.IsDone()) return;
    _dashRoutine = StartRoutine(DashRoutine(enemy, stopDistance));
}

void DashToEnemy::SetDashing(bool dashing) {
    if (Platform::Animator* animator = _animator.Get()) animator->SetBool(IsDashingParameter, dashing);
    _onDashActiveChanged.Invoke(dashing);
}

// The target is a Ref held by value, so the routine keeps its own across the waits; an empty one
// gives a zero direction and no slide.
Platform::Routine DashToEnemy::DashRoutine(Platform::Ref<Unit> target, float stopDistance) {
    _isDashing = true;
    // The direction and the time are fixed at the start: a target that moves is not followed.
    const Platform::Vector3 own = GetTransform().GetPosition();
    const Platform::Vector3 aim = target ? target->GetTransform().GetPosition() : own;
    const Platform::Vector3 offset = aim - own;
    const float length = glm::length(offset);
    const Platform::Vector3 dir = length > 0 ? offset / length : Platform::Vector3(0, 0, 0);
    // Timed by the side-axis distance to the stop point; the solver drops the part across the plane.
    float remaining = _dashSpeed > 0 ? std::abs(aim.z - dir.z * stopDistance - own.z) / _dashSpeed : 0.0f;
    SetDashing(true);
    // For a target 5 ahead on z, a stop distance of 1 and a speed of 2, remaining starts at 4 / 2
    // = 2 seconds. Zero still passes the test, so even the shortest dash makes one step.
    while (remaining >= 0) {
        const float dt = Platform::Time::DeltaTime();
        if (MotionSolver* solver = _motionSolver.Get()) solver->MoveDelta(dir * _dashSpeed * dt);
        co_await Platform::Wait::NextFrame();
        remaining -= dt;
    }
    SetDashing(false);
    // DashTo checks this handle, so it is emptied to let the next dash start; an empty handle
    // counts as done, as it does before the first dash.
    _dashRoutine = {};
    _isDashing = false;
}

} // namespace Brakka
