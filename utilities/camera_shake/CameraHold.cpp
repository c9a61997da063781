/*
 * Turns a camera toward a target for a limited time and eases it back afterwards. HoldOn and
 * Release only edit one static request, shared by all CameraHold components; each component reads
 * it in LateUpdate and moves its own weight toward or away from the hold.
 */
#include "utilities/camera_shake/CameraHold.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Tovel::CameraEffects {

namespace {
struct HoldRequest {
    Platform::Ref<Platform::GameObject> target;
    // Measured on the GameTime clock, the same one Holding compares against.
    double until = 0;
};
HoldRequest& Request() {
    static HoldRequest request;
    return request;
}
} // namespace

void CameraHold::HoldOn(Platform::GameObject* target, float seconds) {
    auto& request = Request();
    // A duration of zero or less stores no target, which ends a running hold.
    request.target = seconds > 0 ? target : nullptr;
    request.until = Platform::Time::GameTime() + std::max(0.0f, seconds);
}

void CameraHold::Release() {
    Request() = {};
}

bool CameraHold::Holding() {
    const auto& request = Request();
    return request.target && Platform::Time::GameTime() < request.until;
}

void CameraHold::Start() {
    // LateUpdate builds the rotation from this value every frame, so local rotations set elsewhere
    // after Start are overwritten.
    _rest = GetTransform().GetLocalRotation();
}

float CameraHold::TurnToward(const Platform::Vector3& target) const {
    // The turn about the world's up axis from the camera's resting view to the target.
    const Platform::Transform* parent = GetTransform().GetParent();
    const Platform::Quaternion rest = parent ? parent->GetRotation() * _rest : _rest;
    const Platform::Vector3 forward = rest * Platform::Vector3(0, 0, 1);
    const Platform::Vector3 toTarget = target - GetTransform().GetPosition();
    const float cross = forward.z * toTarget.x - forward.x * toTarget.z;
    const float dot = forward.x * toTarget.x + forward.z * toTarget.z;
    // With forward (0, 0, 1) and a target straight along +x, cross is positive and dot is 0,
    // giving 90 degrees. Height is ignored.
    return std::atan2(cross, dot) * Platform::Math::Rad2Deg;
}

void CameraHold::LateUpdate() {
    const bool holding = Holding();
    // Updated only while holding; the last angle is kept so the way back starts from where the
    // camera points.
    if (holding) _degrees = TurnToward(Request().target->GetTransform().GetPosition());
    const float goal = holding ? _strength : 0.0f;
    // Covers the full strength in _turnSeconds: strength 0.5 over 0.25 s at 0.05 s per frame gives
    // steps of 0.1, five frames.
    const float step = _turnSeconds > 0 ? _strength * Platform::Time::DeltaTime() / _turnSeconds : _strength;
    _weight = Platform::Math::MoveTowards(_weight, goal, step);
    if (!holding && _weight <= 0) Request() = {};
    const Platform::Quaternion turn =
        Platform::Math::AngleAxis(_degrees * _weight, Platform::Vector3(0, 1, 0));
    const Platform::Transform* parent = GetTransform().GetParent();
    // The turn is about the world's up axis: expressed in the parent's frame before it is applied.
    const Platform::Quaternion parentRotation =
        parent ? parent->GetRotation() : Platform::Quaternion(1, 0, 0, 0);
    // Multiplied by the parent's rotation, this gives turn * parentRotation * _rest, the resting
    // view turned about the world axis.
    GetTransform().SetLocalRotation(glm::inverse(parentRotation) * turn * parentRotation * _rest);
}

} // namespace Tovel::CameraEffects
