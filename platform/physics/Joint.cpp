/*
 * Registers a joint with the physics world while it is enabled, and has its constraint rebuilt
 * when a setting changes.
 */
#include "platform/physics/Joint.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

Joint::Joint() = default;

Joint::~Joint() {
    // Covers a joint destroyed while still registered.
    if (_world) _world->RemoveJoint(*this);
}

void Joint::OnEnable() {
    PhysicsWorld::Of(GetGameObject().GetWorld()).AddJoint(*this);
}

void Joint::OnDisable() {
    if (_world) _world->RemoveJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    Changed();
}

void Joint::SetAnchor(const Vector3& anchor) {
    _anchor = anchor;
    Changed();
}

void Joint::SetAxis(const Vector3& axis) {
    _axis = axis;
    Changed();
}

void Joint::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    Changed();
}

Vector3 Joint::SecondaryAxis() const {
    return Vector3(0, 1, 0);
}

void Joint::Changed() {
    // Without a world there is no constraint to rebuild, so setters called before enabling just
    // store their values.
    if (_world) _world->RebuildJoint(*this);
}

} // namespace Platform
