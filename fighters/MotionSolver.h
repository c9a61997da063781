#pragma once

#include "fighters/bounds/BaseBounds.h"
#include "fighters/bounds/IZBounds.h"
#include "platform/animation/IAnimatorRootMotionHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"

#include <vector>

namespace Platform {
class Animator;
}

namespace Brakka {

class PersonalSpace;

// Every move and turn of a living fighter goes through here, once per frame when its animator
// hands over the root motion: the animation's displacement plus whatever was queued this frame,
// gravity, the fighting plane (x fixed at the start x, never below the start height), movement
// bounds along z, and a smooth turn toward the look side.
class MotionSolver : public Platform::Component, public Platform::IAnimatorRootMotionHandler {
public:
    enum class LookSide { Right = 0, Left = 1 };

    // Fired when the fighter starts touching a bound: once per contact, not every frame of it.
    Platform::Event<> OnBoundsCollision;

    // The current position becomes the anchor (fixed x, floor height) and the last position.
    void SetStartPosition();
    // Queues a displacement for the next update.
    void MoveDelta(const Platform::Vector3& delta) { _totalMovement += delta; }
    void RotateToSide(LookSide side);
    LookSide CurrentLookSide() const { return _currentLookSide; }
    // One turning step toward the look side.
    void PerformRotation();
    // The turn always runs with decreasing yaw: from a toward b by the factor t, in degrees.
    static float LerpAngleCounterClockwize(float a, float b, float t);

    // One solver update with the animation's root motion of this frame.
    void ApplyRootMotion(const Platform::Vector3& rootDelta);
    // The animator hands over its root motion here once per frame; the solver does the turning
    // itself, so the animation's own turn is not used.
    void OnAnimatorMove(const Platform::Vector3& deltaPosition, const Platform::Quaternion&) override {
        ApplyRootMotion(deltaPosition);
    }
    Platform::Animator* Animator() const { return _animator.Get(); }

    bool BoundedByCamera() const { return _boundedByCamera; }
    void SetBoundedByCamera(bool value) { _boundedByCamera = value; }
    bool CollideWithAnyBounds() const { return _collideWithAnyBounds; }
    void SetCollideWithAnyBounds(bool value) { _collideWithAnyBounds = value; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool value) { _useGravity = value; }
    bool IsGrounded() const { return _isGrounded; }
    void SetIsGrounded(bool value) { _isGrounded = value; }
    float DownVelocity() const { return _downVelocity; }
    bool IsInCollisionNow() const { return _isInCollisionNow; }
    Platform::Vector3 StartPosition() const { return _startPosition; }

    void Awake() override;
    static void Describe(Platform::Fields<MotionSolver>& f);

    float _rotationSpeed = 10;
    bool _boundedByCamera = false;
    bool _collideWithAnyBounds = true;
    bool _useGravity = true;
    bool _useCustomBounds = false;
    Platform::Ref<PlayerStageBounds> _customBounds;

private:
    Platform::Vector3 DesiredPosition() const;
    // The end position after the bounds had their say; sets hit when one of them cut the move.
    Platform::Vector3 ApplyBounds(const Platform::Vector3& desired, bool& hit);

    Platform::Vector3 _startPosition{0, 0, 0};
    Platform::Vector3 _lastPosition{0, 0, 0};
    Platform::Vector3 _totalMovement{0, 0, 0};
    LookSide _currentLookSide = LookSide::Right;
    float _targetRotationY = 0;
    float _downVelocity = 0;
    bool _isInCollisionNow = false;
    std::vector<Platform::Ref<IZBounds>> _bounders;
    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<PersonalSpace> _personalSpace;
    bool _isGrounded = true;
    // The turn's last reading of the facing and the rotation it last made: a fighter facing its
    // side holds the same rotation frame after frame, and the Euler conversions both ways cost
    // more than the rest of its motion.
    struct TurnCache {
        bool hasReading = false;
        Platform::Quaternion readRotation{1, 0, 0, 0};
        float readYaw = 0;
        bool hasMade = false;
        float madeYaw = 0;
        Platform::Quaternion madeRotation{1, 0, 0, 0};
    } _turn;
};

} // namespace Brakka
