#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Routine.h"

namespace Platform {
class Animator;
}

namespace Brakka {

class MotionSolver;

// Runs a fighter to a point by animation: switches the run state on and lets the run's root
// motion carry the fighter through its motion solver, until it has covered the distance.
class RootMotionMovement : public Platform::Component {
public:
    static constexpr const char* Speed = "Speed";
    static constexpr const char* IsRunning = "IsRunning";

    // Runs along the side axis to the z of position, stopping the stop distance short of it.
    void MoveTo(const Platform::Vector3& position);
    void SetSpeed(float speed);
    void ResetSpeed() { SetSpeed(_baseMaxSpeed); }
    void StopMovement();
    bool IsMoving() const { return !_movementRoutine.IsDone(); }

    Platform::Animator* Animator() const { return _animator.Get(); }

    void Awake() override;
    static void Describe(Platform::Fields<RootMotionMovement>& f);

    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<MotionSolver> _motionSolver;
    float _maxSpeed = 2;
    float _stopDistance = 1;

private:
    Platform::Routine Movement();

    float _baseMaxSpeed = 2;
    Platform::Vector3 _targetPosition{0, 0, 0};
    Platform::RoutineHandle _movementRoutine;
};

} // namespace Brakka
