#pragma once

#include "combat/actions/AnimatorState.h"
#include "combat/actions/TakeDamageAction.h"
#include "fighters/MotionSolver.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// On the looping flight state of a hurt fighter: pushes it backward every frame until its motion
// solver reports a bound, then switches the animator to the wall impact. The state's action must
// be a FlyToWallDamageAction: the speed and the impact's index come from it.
class FlyToWallLoop : public AnimatorState {
public:
    static constexpr const char* DamageIndex = "DamageIndex";

    // A value above 0 replaces the action's flight speed.
    float FlyToWallSpeedOverride() const { return _flyToWallSpeedOverride; }
    void SetFlyToWallSpeedOverride(float speed) { _flyToWallSpeedOverride = speed; }
    // The solver's camera bounding during the flight.
    bool BoundedByCamera() const { return _boundedByCamera; }
    void SetBoundedByCamera(bool bounded) { _boundedByCamera = bounded; }
    bool WallCollided() const { return _wallCollided; }
    float FlyToWallSpeed() const { return _flyToWallSpeed; }

    void WallCollision();

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo& state,
                     int layer) override;

    static void Describe(Platform::Fields<FlyToWallLoop>& f) { f.Inherit<AnimatorState>("AnimatorState"); }

private:
    void Unsubscribe();

    bool _wallCollided = false;
    float _flightSeconds = 0;
    FlyToWallDamageAction* _flyAction = nullptr;
    Platform::Ref<MotionSolver> _motionSolver;
    Platform::Ref<Platform::Animator> _animator;
    float _flyToWallSpeed = 0;
    bool _boundedByCameraBaseValue = false;
    float _flyToWallSpeedOverride = -1;
    bool _boundedByCamera = true;
    bool _reportedMissingAction = false;
};

} // namespace Brakka
