#pragma once

#include "fighters/MotionSolver.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"

#include <cstdint>

namespace Platform {
class Animator;
}

namespace Brakka {

class Unit;

// Whom a fighter attacks and which way it faces. A tap turns the fighter to its side and casts
// one ray along it: the first fighter met becomes the target (no search by distance). Every frame
// the fighter keeps facing a living target.
class UnitAim : public Platform::Component {
public:
    static constexpr const char* HasTargetEnemy = "HasTargetEnemy";

    // Turns to the side of direction, casts the aim ray and takes what it found (possibly none).
    // Leaves "HasTargetEnemy" true whatever was found, so the attack that follows is not cut short.
    void FindTarget(const Platform::Vector3& direction);
    // Leaves "HasTargetEnemy" true, also for none.
    void SetTarget(Unit* target);
    // Turns the aim, and the fighter with it, to the side of direction (z >= 0 is Right).
    void SetLookSide(const Platform::Vector3& direction);
    // Casts without turning. The only call that can leave "HasTargetEnemy" false: it is set to
    // whether the ray hit anything. A fighter found becomes the target; none leaves the target.
    bool HasTargetAtDirection(const Platform::Vector3& direction);

    Unit* CurrentTarget() const { return _currentTarget.Get(); }
    void SetCurrentTarget(Unit* target) { _currentTarget = target; }
    // The target before the latest real change.
    Unit* LastTarget() const { return _lastTarget.Get(); }
    void SetLastTarget(Unit* target) { _lastTarget = target; }
    MotionSolver::LookSide CurrentLookSide() const { return _currentLookSide; }

    void Awake() override;
    void Update() override;
    static void Describe(Platform::Fields<UnitAim>& f);

    Platform::Ref<Brakka::MotionSolver> _motionSolver;
    // Layers the aim ray can hit: those of the fighters' UnitTrigger colliders, and walls.
    std::int32_t _raycastMask = 0;
    float _maxDistance = 0;
    // The fighter turns toward its target only once it stands at least this far away along z.
    float _minRotateDistane = 1;
    bool _rotateToTarget = true;
    Platform::Ref<Platform::Animator> _animator;

private:
    struct Cast {
        bool hitAnything = false;
        Unit* fighter = nullptr;
    };
    Cast CastAimRay(const Platform::Vector3& direction) const;
    void TurnTo(MotionSolver::LookSide side);
    void KeepFacingTarget();

    MotionSolver::LookSide _currentLookSide = MotionSolver::LookSide::Right;
    Platform::Ref<Unit> _currentTarget;
    Platform::Ref<Unit> _lastTarget;
};

} // namespace Brakka
