#include "combat/flytowall/FlyToWallLoop.h"

#include "combat/actions/TakeDamageAction.h"
#include "fighters/MotionSolver.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "utilities/camera_shake/CameraShake.h"

namespace Brakka {

namespace {
// A flight that meets no wall (the camera's bounds moved along with the fighter) ends as if it had
// hit one after this long; otherwise the fighter flies away for ever and the level never goes on.
constexpr float kLongestFlight = 3.0f;
} // namespace

void FlyToWallLoop::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                                 int layer) {
    AnimatorState::OnStateEnter(animator, state, layer);
    Unsubscribe();
    _animator = &animator;
    _wallCollided = false;
    _flightSeconds = 0;
    _flyAction = dynamic_cast<FlyToWallDamageAction*>(Action());
    if (!_flyAction && !_reportedMissingAction) {
        // The flight takes its speed and its wall impact from the action: without one the fighter
        // can only fly at an override speed and never plays the impact.
        _reportedMissingAction = true;
        Platform::Log::Error("FlyToWallLoop on state '" + std::string(state.fullPath) + "' of '" +
                             animator.GetGameObject().GetName() +
                             "': the state's action is not a FlyToWallDamageAction");
    }
    MotionSolver* solver = animator.GetGameObject().GetComponent<MotionSolver>();
    _motionSolver = solver;
    if (solver) {
        solver->OnBoundsCollision.Subscribe(this, [this] { WallCollision(); });
        _boundedByCameraBaseValue = solver->BoundedByCamera();
        solver->SetBoundedByCamera(_boundedByCamera);
    }
    const float actionSpeed = _flyAction ? _flyAction->FlySpeed() : 0.0f;
    _flyToWallSpeed = _flyToWallSpeedOverride > 0 ? _flyToWallSpeedOverride : actionSpeed;
}

void FlyToWallLoop::OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                                  int layer) {
    AnimatorState::OnStateUpdate(animator, state, layer);
    MotionSolver* solver = _motionSolver.Get();
    if (_wallCollided || !solver) return;
    _flightSeconds += Platform::Time::DeltaTime();
    if (_flightSeconds > kLongestFlight) {
        WallCollision();
        return;
    }
    // Backward: away from the side the fighter faces.
    const Platform::Vector3 forward = animator.GetTransform().Forward();
    solver->MoveDelta(-forward * _flyToWallSpeed * Platform::Time::DeltaTime());
}

void FlyToWallLoop::WallCollision() {
    Unsubscribe();
    _wallCollided = true;
    Tovel::CameraEffects::CameraShake::Kick(Tovel::CameraEffects::ShakeKind::Wall);
    if (MotionSolver* solver = _motionSolver.Get()) solver->SetBoundedByCamera(_boundedByCameraBaseValue);
    Platform::Animator* animator = _animator.Get();
    if (animator && _flyAction) animator->SetInteger(DamageIndex, _flyAction->WallHitAnimIndex());
}

void FlyToWallLoop::OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                                int layer) {
    AnimatorState::OnStateExit(animator, state, layer);
    // A flight left without reaching the wall (the fighter died in the air) must not react to a
    // later bound contact.
    Unsubscribe();
    if (MotionSolver* solver = _motionSolver.Get()) solver->SetBoundedByCamera(false);
}

void FlyToWallLoop::Unsubscribe() {
    if (MotionSolver* solver = _motionSolver.Get()) solver->OnBoundsCollision.Unsubscribe(this);
}

} // namespace Brakka
