/*
 * Keeps a body's settings in the component's own fields and passes them on to the Bullet body that
 * is simulated. Setters store the value first; drag and constraints then reach the live body
 * through ApplyProperties, while mass, gravity and kinematic changes ask the world to reinsert it.
 * Without a Bullet body, velocities and placement are read from the fields and the transform, and
 * forces are dropped. RebuildShape must come before SimulationShape and ApplyFlags, which rely on
 * the compound and the _direct flag it leaves behind.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsInternal.h"

#include <algorithm>
#include <cmath>

namespace Platform {

using namespace BulletMath;

namespace {
// Bullet takes a mass of zero to mean an immovable body, so a dynamic one must stay above it.
constexpr float MinimumMass = 1e-4f;

// Bullet's damping d scales velocity by (1 - d)^dt; drag k should scale it by e^(-k dt).
float DampingFor(float drag) {
    // Setting (1 - d)^dt equal to e^(-k dt) gives d = 1 - e^(-k), whatever the step length. Drag 1
    // becomes about 0.632 and drag 0 becomes 0; negative drag counts as 0.
    return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f);
}

btVector3 Factor(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                 RigidbodyConstraints z) {
    // Bullet multiplies motion on each axis by its factor, so 0 freezes the axis and 1 leaves it
    // free. With just the x flag set the result is (0, 1, 1).
    return btVector3(HasFlag(set, x) ? 0 : 1, HasFlag(set, y) ? 0 : 1, HasFlag(set, z) ? 0 : 1);
}
} // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Must run here, while the Bullet members still exist: they are destroyed as soon as this
    // destructor body ends.
    if (_world) _world->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(GetGameObject().GetWorld()).AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, MinimumMass);
    // ApplyProperties carries just damping and axis factors, so a new mass, and the inertia that
    // depends on it, cannot reach the live body that way.
    if (_world) _world->ReinsertBody(*this);
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    ApplyProperties();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = std::max(drag, 0.0f);
    ApplyProperties();
}

void Rigidbody::SetUseGravity(bool use) {
    if (_useGravity == use) return;
    _useGravity = use;
    if (_world) _world->ReinsertBody(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    if (_world) _world->ReinsertBody(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    ApplyProperties();
}

Vector3 Rigidbody::GetVelocity() const {
    // Once a Bullet body exists it holds the current value; the field is then not read.
    return _body ? FromBt(_body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!_body) {
        _velocity = velocity;
        return;
    }
    _body->setLinearVelocity(ToBt(velocity));
    // Bullet does not move a sleeping body, so a real velocity has to wake it. Setting zero leaves
    // a sleeping body asleep.
    if (glm::dot(velocity, velocity) > 0) _body->activate();
}

Vector3 Rigidbody::GetAngularVelocity() const {
    return _body ? FromBt(_body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!_body) {
        _angularVelocity = velocity;
        return;
    }
    _body->setAngularVelocity(ToBt(velocity));
    if (glm::dot(velocity, velocity) > 0) _body->activate();
}

Vector3 Rigidbody::GetPosition() const {
    return _body ? FromBt(_body->getWorldTransform().getOrigin()) : GetTransform().GetPosition();
}

Quaternion Rigidbody::GetRotation() const {
    return _body ? FromBt(_body->getWorldTransform().getRotation()) : GetTransform().GetRotation();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // Linear velocity plus spin times lever arm. A body at rest spinning at (0, 2, 0) gives a
    // point one unit along x the velocity (0, 0, -2).
    return GetVelocity() + glm::cross(GetAngularVelocity(), worldPoint - GetPosition());
}

bool Rigidbody::IsSleeping() const {
    return _body && !_isKinematic && !_body->isActive();
}

void Rigidbody::Sleep() {
    if (!_body || _isKinematic) return;
    // Both velocities are cleared before the state changes, so the body does not resume its old
    // motion when something wakes it.
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
    _body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (_body) _body->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!_body || _isKinematic) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        _body->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides force by mass; multiplying by it first cancels that. For mass 5 an
        // acceleration of 2 is applied as a force of 10, and the body still gains 2 units per
        // second each second.
        _body->applyCentralForce(f * _mass);
        break;
    case ForceMode::Impulse:
        // Impulses change the velocity at once, whereas the forces above are gathered and take
        // effect over the next step.
        _body->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        _body->applyCentralImpulse(f * _mass);
        break;
    }
    _body->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!_body || _isKinematic) return;
    const btVector3 f = ToBt(force);
    // Bullet expects the lever arm from the centre of mass, in world axes, and not the world point
    // itself.
    const btVector3 offset = ToBt(position - GetWorldCenterOfMass());
    switch (mode) {
    case ForceMode::Force:
        _body->applyForce(f, offset);
        break;
    case ForceMode::Acceleration:
        _body->applyForce(f * _mass, offset);
        break;
    case ForceMode::Impulse:
        _body->applyImpulse(f, offset);
        break;
    case ForceMode::VelocityChange:
        _body->applyImpulse(f * _mass, offset);
        break;
    }
    _body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!_body || _isKinematic) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force:
        _body->applyTorque(t);
        break;
    case ForceMode::Impulse:
        _body->applyTorqueImpulse(t);
        break;
    // Mass-free modes turn every body alike: scale by the inertia around each axis.
    case ForceMode::Acceleration:
        _body->applyTorque(t * _body->getLocalInertia());
        break;
    case ForceMode::VelocityChange:
        _body->applyTorqueImpulse(t * _body->getLocalInertia());
        break;
    }
    _body->activate(true);
}

void Rigidbody::RebuildShape() {
    // Built from position and rotation alone, so child placements are in world units and the
    // object's scale is not part of them.
    const btTransform inverse = ToBt(GetTransform().GetPosition(), GetTransform().GetRotation()).inverse();
    // The flag turns on Bullet's bounding-box tree over the children, used here from five
    // colliders up.
    _compound = std::make_unique<btCompoundShape>(_colliders.size() > 4);
    _childPositions.clear();
    _childRotations.clear();
    for (Collider* collider : _colliders) {
        const btTransform local =
            inverse * ToBt(collider->WorldCenter(), collider->GetTransform().GetRotation());
        // The compound stores a plain pointer and does not own the child: the collider keeps
        // ownership, so a collider that replaces or frees its shape calls for a rebuild. The two
        // placement lists grow in step with the children and share their index.
        _compound->addChildShape(local, collider->_shape.get());
        _childPositions.push_back(FromBt(local.getOrigin()));
        _childRotations.push_back(FromBt(local.getRotation()));
    }
    // A collider on a descendant or with an offset centre needs the compound to hold its local
    // placement, so it does not qualify even when it is the only one.
    _direct = _colliders.size() == 1 && &_colliders[0]->GetGameObject() == &GetGameObject() &&
              _colliders[0]->GetCenter() == Vector3(0);
}

btCollisionShape* Rigidbody::SimulationShape() const {
    if (_direct) return _colliders[0]->_shape.get();
    return _compound.get();
}

void Rigidbody::ApplyFlags() {
    btRigidBody& rb = *_body;
    // Both mode bits are cleared first, so switching between kinematic and dynamic leaves no stale
    // bit.
    int flags = rb.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (_isKinematic) {
        if (!_motionState) _motionState = std::make_unique<btDefaultMotionState>(rb.getWorldTransform());
        // Bullet copies the motion state's placement into the body when it is attached. A reused
        // state must therefore be refreshed first, or the body would jump back to an old
        // placement.
        _motionState->setWorldTransform(rb.getWorldTransform());
        rb.setMotionState(_motionState.get());
        rb.setMassProps(0, btVector3(0, 0, 0));
        // Has to follow setMassProps: a zero mass makes Bullet set the static bit, and writing the
        // saved flags removes it again.
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Keeps Bullet from putting the body to sleep, as its object may move at any moment.
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setMotionState(nullptr);
        btVector3 inertia(0, 0, 0);
        const float mass = std::max(_mass, MinimumMass);
        if (_direct) {
            _colliders[0]->_shape->calculateLocalInertia(mass, inertia); // exact for one centred shape
        } else if (!_colliders.empty()) {
            _compound->calculateLocalInertia(mass, inertia);
        } else {
            // Gives mass 2 an inertia of 0.2 on each axis. With zero inertia Bullet would treat
            // the rotation as locked.
            inertia = btVector3(1, 1, 1) * (0.1f * mass); // a body without colliders: a small ball
        }
        rb.setCollisionFlags(flags);
        rb.setMassProps(mass, inertia);
        rb.forceActivationState(ACTIVE_TAG);
        rb.setDeactivationTime(0);
    }
    int bodyFlags = rb.getFlags();
    bodyFlags =
        _useGravity ? (bodyFlags & ~BT_DISABLE_WORLD_GRAVITY) : (bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    // Bullet consults this bit when a body is added to a world, which is why a gravity change goes
    // through reinsertion.
    rb.setFlags(bodyFlags);
    // Recomputes the world-space inverse inertia from the values just set.
    rb.updateInertiaTensor();
    ApplyProperties();
}

void Rigidbody::ApplyProperties() {
    // Setters may run before the body exists; the fields keep their values and ApplyFlags calls
    // this again later.
    if (!_body) return;
    _body->setDamping(DampingFor(_drag), DampingFor(_angularDrag));
    using C = RigidbodyConstraints;
    _body->setLinearFactor(Factor(_constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    _body->setAngularFactor(Factor(_constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

} // namespace Platform
