/*
 * Turns root motion and gravity into one step, clips it against bounds, adjusts it for personal
 * space, writes it to the transform and then turns the fighter. ApplyRootMotion drives this in a
 * fixed order and measures from _lastPosition, not from the transform. Awake has to come first,
 * since it records the floor height and the plane and collects the bounds. RotateToSide just sets
 * a target yaw, which later calls approach.
 */
#include "fighters/MotionSolver.h"

#include "fighters/PersonalSpace.h"
#include "fighters/bounds/ScreenToWorldBounds.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace Brakka {

void MotionSolver::Describe(Platform::Fields<MotionSolver>& f) {
    f.Add("_rotationSpeed", &MotionSolver::_rotationSpeed)
        .Add("_boundedByCamera", &MotionSolver::_boundedByCamera)
        .Add("_collideWithAnyBounds", &MotionSolver::_collideWithAnyBounds)
        .Add("_useGravity", &MotionSolver::_useGravity)
        .Add("_useCustomBounds", &MotionSolver::_useCustomBounds)
        .Add("_customBounds", &MotionSolver::_customBounds);
    f.Method("SetStartPosition", &MotionSolver::SetStartPosition)
        .Method("SetUseGravity", &MotionSolver::SetUseGravity)
        .Method("SetBoundedByCamera", &MotionSolver::SetBoundedByCamera)
        .Method("SetCollideWithAnyBounds", &MotionSolver::SetCollideWithAnyBounds);
}

void MotionSolver::Awake() {
    // A fly-to-wall state listens only while it plays; a scripted stage and bounds events may too.
    OnBoundsCollision.Reserve(4);
    SetStartPosition();
    _animator = GetGameObject().GetComponent<Platform::Animator>();
    _personalSpace = GetGameObject().GetComponent<PersonalSpace>();
    _bounders.clear();
    // With custom bounds in use the list stays empty, as ApplyBounds returns before reaching it.
    if (!_useCustomBounds) {
        for (IZBounds* bounds : GetGameObject().GetComponents<IZBounds>())
            _bounders.emplace_back(bounds);
    }
}

// Needed after placing the object by hand: the next step starts from _lastPosition and would
// otherwise put it back. The new place also becomes the floor height and the fixed x.
void MotionSolver::SetStartPosition() {
    _startPosition = GetTransform().GetPosition();
    _lastPosition = _startPosition;
}

void MotionSolver::RotateToSide(LookSide side) {
    if (side == _currentLookSide) return;
    _currentLookSide = side;
    _targetRotationY = side == LookSide::Right ? 0.0f : 180.0f;
}

void MotionSolver::ApplyRootMotion(const Platform::Vector3& rootDelta) {
    const float dt = Platform::Time::DeltaTime();
    _totalMovement += rootDelta;
    if (_useGravity) {
        // The displacement uses the speed from before this frame's increase.
        _totalMovement.y -= _downVelocity * dt;
        // With gravity at -10 and frames of 0.1 seconds, the first frame falls 0 and leaves a
        // speed of 1, and the second falls 0.1.
        _downVelocity += -Platform::Physics::Gravity().y * dt;
    } else {
        _downVelocity = 0;
    }

    const Platform::Vector3 desired = DesiredPosition();
    Platform::Vector3 position = desired;
    if (_collideWithAnyBounds) {
        bool hit = false;
        position = ApplyBounds(desired, hit);
        if (!hit) {
            // Leaving the bounds rearms the event, so it is raised once per contact and not on
            // each frame of pushing against a wall.
            _isInCollisionNow = false;
        } else if (!_isInCollisionNow) {
            _isInCollisionNow = true;
            OnBoundsCollision.Raise();
        }
    }
    // Personal space is applied after the bounds, so it has the last word on z.
    if (const PersonalSpace* space = _personalSpace.Get())
        position.z = space->Keep(_lastPosition.z, position.z, dt);
    GetTransform().SetPosition(position);
    _lastPosition = position;
    // Cleared so that the next call does not apply this movement again.
    _totalMovement = {0, 0, 0};

    PerformRotation();
    // Grounded means back at the start height; nothing is probed below the fighter.
    _isGrounded = Platform::Math::Approximately(position.y, _startPosition.y);
}

Platform::Vector3 MotionSolver::DesiredPosition() const {
    // The queued x is dropped: fighters stay in their plane, and never sink below the floor.
    return {_startPosition.x, std::max(_startPosition.y, _lastPosition.y + _totalMovement.y),
            _lastPosition.z + _totalMovement.z};
}

// One source of bounds is used per call: the camera first, then the custom bounds, then the
// object's own. Without a hit the desired position comes back unchanged.
Platform::Vector3 MotionSolver::ApplyBounds(const Platform::Vector3& desired, bool& hit) {
    const Platform::Vector3 delta = desired - _lastPosition;
    Platform::Vector3 bounded = desired;
    if (_boundedByCamera) {
        hit = ScreenToWorldBounds::CheckForCollisionZ(_lastPosition, delta, bounded);
        return hit ? bounded : desired;
    }
    if (_useCustomBounds) {
        PlayerStageBounds* custom = _customBounds.Get();
        hit = custom && custom->CheckCollisionZ(_lastPosition, delta, bounded);
        return hit ? bounded : desired;
    }
    for (const auto& entry : _bounders) {
        IZBounds* bounds = entry.Get();
        if (!bounds || !bounds->Active()) continue;
        // The first active bounds to report a hit decides, and those after it are not asked.
        if (bounds->CheckCollisionZ(_lastPosition, delta, bounded)) {
            hit = true;
            return bounded;
        }
    }
    hit = false;
    return desired;
}

void MotionSolver::PerformRotation() {
    // A share of the remaining turn, not a fixed angle: speed 10 and a frame of 0.02 seconds cover
    // a fifth of it. The clamp keeps a long frame from overshooting.
    const float t = Platform::Math::Clamp01(_rotationSpeed * Platform::Time::DeltaTime());
    Platform::Transform& transform = GetTransform();
    const Platform::Quaternion current = transform.GetRotation();
    // Converting to angles is skipped while the rotation is bit for bit the one read last time.
    if (!_turn.hasReading || !Platform::Math::SameBits(current, _turn.readRotation)) {
        _turn.hasReading = true;
        _turn.readRotation = current;
        _turn.readYaw = Platform::Math::EulerAngles(current).y;
    }
    const float yaw = LerpAngleCounterClockwize(_turn.readYaw, _targetRotationY, t);
    // The quaternion is rebuilt when the yaw changes. It has yaw alone, so any pitch or roll is
    // removed.
    if (!_turn.hasMade || !Platform::Math::SameBits(yaw, _turn.madeYaw)) {
        _turn.hasMade = true;
        _turn.madeYaw = yaw;
        _turn.madeRotation = Platform::Math::Euler({0, yaw, 0});
    }
    transform.SetRotation(_turn.madeRotation);
}

float MotionSolver::LerpAngleCounterClockwize(float a, float b, float t) {
    // A yaw read back a hair below its target (180 as 179.9999, 0 as 359.9999) counts as arrived,
    // or the next step would start a full extra swing.
    const float gap = std::abs(a - b);
    if (std::min(gap, 360 - gap) < 1e-3f) return b;
    // Lowering the target makes the yaw always decrease: from 0 to 180 the target becomes -180,
    // and half way gives -90. From 180 to 0 it already decreases.
    if (a < b) b -= 360;
    float result = Platform::Math::Lerp(a, b, t);
    // From -90 to 0 the target becomes -360, so a full step lands on -360 and is brought back to
    // 0.
    if (result <= -360) result += 360;
    return result;
}

} // namespace Brakka
