#include "presentation/scene/AlwaysLookAtCamera.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

#include <glm/geometric.hpp>

namespace Brakka {

void AlwaysLookAtCamera::Awake() {
    if (Platform::Camera* camera = Platform::Camera::Main()) _cameraTransform = &camera->GetGameObject();
}

void AlwaysLookAtCamera::LateUpdate() {
    // An object created before the camera (the player in the game scene) finds it later.
    if (!_cameraTransform) Awake();
    Platform::GameObject* camera = _cameraTransform.Get();
    if (!camera) return;
    Platform::Transform& self = GetTransform();
    const Platform::Vector3 toCamera = camera->GetTransform().GetPosition() - self.GetPosition();
    if (glm::dot(toCamera, toCamera) < 1e-10f) return;
    // Back to the camera: looking along the direction to it turned half round the vertical,
    // which is the look rotation with its yaw less 180 degrees, without the Euler round trip.
    self.SetRotation(Platform::Math::LookRotation({-toCamera.x, toCamera.y, -toCamera.z}));
}

} // namespace Brakka
