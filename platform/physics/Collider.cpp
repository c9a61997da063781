/*
 * Puts a collider into the physics world while it is enabled and takes it out on disable or
 * destruction. A set _world marks membership, so changes made outside the simulation only store
 * values.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsInternal.h"

namespace Platform {

Collider::Collider() = default;

Collider::~Collider() {
    if (_world) _world->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    // Out of the simulation under the old kind, back in under the new one.
    PhysicsWorld* world = _world;
    // Removal has to see the old kind, and the local pointer still says where to re-add the
    // collider afterwards.
    if (world) world->RemoveCollider(*this);
    _isTrigger = trigger;
    if (world) world->AddCollider(*this);
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_world) _world->RebuildCollider(*this);
}

Vector3 Collider::WorldCenter() const {
    return GetTransform().TransformPoint(_center);
}

bool Collider::ContainsPoint(const Vector3& worldPoint) const {
    const Transform& transform = GetTransform();
    // Only position and rotation are undone. Scale stays in the point and is applied to the
    // volume's size by ContainsLocalPoint instead.
    const Vector3 local = glm::inverse(transform.GetRotation()) * (worldPoint - WorldCenter());
    return ContainsLocalPoint(local, transform.GetLossyScale());
}

void Collider::OnEnable() {
    PhysicsWorld::Of(GetGameObject().GetWorld()).AddCollider(*this);
}

void Collider::OnDisable() {
    if (_world) _world->RemoveCollider(*this);
}

} // namespace Platform
