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
    _rot = Platform::Math::EulerAngles(Platform::Math::LookRotation(toCamera));
    self.SetEulerAngles({_rot.x, _rot.y - 180.0f, _rot.z});
}

} // namespace Brakka
