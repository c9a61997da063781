/*
 * Converts points between world, viewport and screen space and keeps the list of enabled cameras.
 * Screen conversions go through the viewport ones, which work from the field of view, the aspect
 * and the object's placement without using the matrices. The picture size is read afresh on each
 * call, so results follow a change of target texture or screen size. Enabling and disabling
 * maintain the list that Main and AllCameras read.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/render/RenderTexture.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

namespace {
ActiveList<Camera>& Cameras() {
    // Created on first use, so it does not depend on the order in which static objects are
    // initialised.
    static ActiveList<Camera> list;
    return list;
}
} // namespace

int Camera::PixelWidth() const {
    if (_targetTexture) return _targetTexture->GetWidth();
    return static_cast<int>(Input::ScreenSize().x);
}

int Camera::PixelHeight() const {
    if (_targetTexture) return _targetTexture->GetHeight();
    return static_cast<int>(Input::ScreenSize().y);
}

float Camera::Aspect() const {
    const int h = PixelHeight();
    // A picture without height counts as square, which avoids dividing by zero.
    return h > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // The object's scale is left out, so a scaled camera object does not distort the view.
    const Matrix4 cameraToWorld =
        glm::translate(Matrix4(1), t.GetPosition()) * glm::mat4_cast(t.GetRotation());
    return glm::inverse(cameraToWorld);
}

Matrix4 Camera::ProjectionMatrix() const {
    // OpenGL looks down -z of a right-handed space; our cameras look down +z of a left-handed one.
    const Matrix4 flip = glm::scale(Matrix4(1), Vector3(1, 1, -1));
    // The flip is applied first: a point 5 units ahead has z = 5 in camera space and reaches the
    // OpenGL projection as z = -5.
    return glm::perspective(_fieldOfView * Math::Deg2Rad, Aspect(), _nearClipPlane, _farClipPlane) * flip;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Vector3(WorldToCameraMatrix() * Vector4(world, 1));
    const float tanHalf = std::tan(_fieldOfView * Math::Deg2Rad * 0.5f);
    // Points behind the camera mirror through it, as perspective division makes them.
    const float depth = std::abs(local.z) > 1e-12f ? local.z : 1e-12f;
    // At a 90 degree field of view and aspect 1, the local point (1, 0, 2) gives ndcX = 1 / (2 *
    // 1) = 0.5, so viewport x is 0.75.
    const float ndcX = local.x / (depth * tanHalf * Aspect());
    const float ndcY = local.y / (depth * tanHalf);
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float tanHalf = std::tan(_fieldOfView * Math::Deg2Rad * 0.5f);
    const float depth = viewport.z;
    // Undoes WorldToViewportPoint: x = 0.75 at depth 2 becomes 0.5 * 2 = 1 with the same 90 degree
    // square camera.
    const Vector3 local((viewport.x * 2 - 1) * depth * tanHalf * Aspect(),
                        (viewport.y * 2 - 1) * depth * tanHalf, depth);
    const Transform& t = GetTransform();
    return t.GetPosition() + t.GetRotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
    // With an empty picture the coordinate falls back to 0 instead of dividing by zero.
    return ViewportToWorldPoint({w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z});
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane});
    // Any second depth gives the same line; one unit past the near plane keeps the ray independent
    // of the far plane.
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, _nearClipPlane + 1});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

void Camera::Describe(Fields<Camera>& f) {
    f.Add("_fieldOfView", &Camera::_fieldOfView)
        .Add("_nearClipPlane", &Camera::_nearClipPlane)
        .Add("_farClipPlane", &Camera::_farClipPlane)
        .Add("_backgroundColor", &Camera::_backgroundColor)
        .Add("_clearFlags", &Camera::_clearFlags)
        .Add("_depth", &Camera::_depth)
        .Add("_cullingMask", &Camera::_cullingMask)
        .Add("_targetTexture", &Camera::_targetTexture);
}

Camera* Camera::Main() {
    // The list is in the order of enabling, so the first match is the one enabled earliest.
    for (Camera* camera : Cameras().Items()) {
        if (camera->GetGameObject().CompareTag("MainCamera")) return camera;
    }
    return Cameras().Items().empty() ? nullptr : Cameras().Items().front();
}

const std::vector<Camera*>& Camera::AllCameras() {
    return Cameras().Items();
}

Camera::~Camera() {
    // Removing a camera that OnDisable has already taken out does nothing, and the list never
    // keeps a destroyed one.
    Cameras().Remove(this);
}
void Camera::OnEnable() {
    Cameras().Add(this);
}
void Camera::OnDisable() {
    Cameras().Remove(this);
}

} // namespace Platform
