#include "app/glue/CameraFollow.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Brakka {

void CameraFollow::Start() {
    if (!_target) return;
    Platform::Vector3 position = GetTransform().GetPosition();
    position.z = _target->GetTransform().GetPosition().z + _offsetZ;
    GetTransform().SetPosition(position);
}

void CameraFollow::LateUpdate() {
    if (!_target) return;
    Platform::Vector3 position = GetTransform().GetPosition();
    const float goal = _target->GetTransform().GetPosition().z + _offsetZ;
    // Frame-rate independent easing; real time, so slow motion does not leave the camera behind.
    const float blend = 1.0f - std::exp(-_sharpness * Platform::Time::UnscaledDeltaTime());
    position.z += (goal - position.z) * blend;
    GetTransform().SetPosition(position);
}

} // namespace Brakka
