/*
 * Keeps a Bullet world and the engine's transforms in agreement. A step pushes transforms and
 * layers into Bullet, connects waiting joints, advances once, writes dynamic bodies back and
 * collects touching pairs, which Notify sends later. Solid colliders under a body become children
 * of its compound shape, while triggers and colliders without a body get a collision object of
 * their own; adding or removing a body regroups them. Components are held by plain pointer, and
 * their _world field tells whether they are registered. The poses cached on them decide what
 * counts as moved by code.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>

namespace Platform {

using namespace BulletMath;

namespace {

// Touching pairs a world keeps room for per collider: a fighter's colliders touch the ground and
// their neighbours' triggers at once.
constexpr std::size_t kPairsPerCollider = 2;

// Worlds are appended as they are constructed, so the last entry is the newest one alive.
std::vector<PhysicsWorld*>& LiveWorlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

// Wraps the layer into 0 to 31, as the ray filter does: 35 becomes 3.
int LayerOf(const GameObject& object) {
    return object.GetLayer() & 31;
}

// A root has depth 0 and its grandchild 2. AddBody stores the result for the parents-first order
// in WriteOut.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.GetParent(); t; t = t->GetParent())
        ++depth;
    return depth;
}

// Compares squared distance, which avoids a root. The dot product is taken without its sign
// because q and -q are the same rotation; the limit lets through turns below about a thousandth of
// a radian.
bool SamePose(const Vector3& p0, const Quaternion& r0, const Vector3& p1, const Quaternion& r1) {
    constexpr float positionTolerance = 1e-5f;
    const Vector3 d = p0 - p1;
    if (glm::dot(d, d) > positionTolerance * positionTolerance) return false;
    return std::abs(glm::dot(r0, r1)) > 1 - 1e-7f;
}

} // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : _world(world), _bullet(std::make_unique<Simulation>()), _contacts(std::make_unique<Contacts>()) {
    _dynamics = &_bullet->world;
    // Installed before any object is added, because Bullet consults the filter when a pair forms.
    _dynamics->getPairCache()->setOverlapFilterCallback(&_bullet->filter);
    // Static colliders update their bounds themselves when their transform moves.
    _dynamics->setForceUpdateAllAabbs(false);
    // Loaded before gravity and version are read below, so the world starts from the project's
    // values and the first step refilters only if something changed since.
    Physics::LoadSettings(ProjectSettings::Json());
    _dynamics->setGravity(ToBt(Physics::Gravity()));
    _settingsVersion = Physics::SettingsVersion();
    LiveWorlds().push_back(this);
    // The engine steps the world of its own; made here so that a game without physics pays nothing.
    if (Engine::HasCurrent() && &Engine::Current().GetWorld() == &world) {
        Engine::Current().RequireSystem<PhysicsSystem>();
    }
}

// Joints go first because their constraints refer to Bullet bodies. Bodies come next, and the
// colliders they release are attached elsewhere or made standalone, so the last loop still finds
// them registered.
PhysicsWorld::~PhysicsWorld() {
    std::erase(LiveWorlds(), this);
    // The loops run over copies, since each removal erases from the member list.
    for (Joint* joint : std::vector<Joint*>(_joints))
        RemoveJoint(*joint);
    for (Rigidbody* body : std::vector<Rigidbody*>(_bodies))
        RemoveBody(*body);
    for (Collider* collider : std::vector<Collider*>(_colliders))
        RemoveCollider(*collider);
}

PhysicsWorld* PhysicsWorld::Current() {
    return LiveWorlds().empty() ? nullptr : LiveWorlds().back();
}

// --- stepping ----------------------------------------------------------------------------------

void PhysicsWorld::Simulate(float dt) {
    // A zero or negative dt changes nothing, not even the step count, and marks no contacts for
    // Notify.
    if (dt <= 0) return;
    ApplySettings();
    SyncIn();
    // Comes after SyncIn so that a new joint measures its frames from the poses dynamic bodies
    // were just given.
    ConnectJoints();
    // No sub-steps and no interpolation: exactly one step of dt.
    _dynamics->stepSimulation(dt, 0, dt);
    ++_stepCount;
    WriteOut();
    _contacts->Collect(_bullet->dispatcher);
    // Marks one set of notifications as due; Notify uses it up.
    _collected = true;
}

// Transforms are left behind here. The next Simulate still does not pull dynamic bodies back,
// because SyncBody compares a transform with the pose last written, not with Bullet's.
void PhysicsWorld::StepSimulationAlone(float dt) {
    if (dt > 0) _dynamics->stepSimulation(dt, 0, dt);
}

int PhysicsWorld::TouchingPairCount() const {
    return static_cast<int>(_contacts->PairCount());
}

void PhysicsWorld::Notify() {
    if (!_collected) return;
    // Cleared before Dispatch because a handler may step physics itself; a nested Notify would
    // otherwise send the same notifications again.
    _collected = false;
    _contacts->Dispatch();
}

void PhysicsWorld::ApplySettings() {
    const btVector3 gravity = ToBt(Physics::Gravity());
    // Bullet passes a new gravity on to its bodies, so the call is made only on a change.
    if (gravity != _dynamics->getGravity()) _dynamics->setGravity(gravity);
    if (_settingsVersion == Physics::SettingsVersion()) return;
    _settingsVersion = Physics::SettingsVersion();
    RefilterPairs();
}

// Pairs are filtered when they first form, so a changed matrix or layer needs them formed again.
void PhysicsWorld::RefilterPairs() {
    btCollisionObjectArray& objects = _dynamics->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        _dynamics->refreshBroadphaseProxy(objects[i]);
}

// Refreshing makes Bullet form the object's pairs again, so it happens only when the layer
// differs. The cached layer is the component's own field, passed by reference, and is kept for the
// next step.
void PhysicsWorld::UpdateLayer(btCollisionObject& object, int& cachedLayer, int layer) {
    if (cachedLayer == layer) return;
    cachedLayer = layer;
    _dynamics->refreshBroadphaseProxy(&object);
}

void PhysicsWorld::SyncIn() {
    for (Rigidbody* body : _bodies)
        SyncBody(*body);
    for (Collider* collider : _colliders) {
        // A solid collider inside a compound has no object in the broadphase and is handled by
        // SyncBody. SyncCollider may rebuild a collider, which leaves _colliders itself unchanged,
        // so this loop stays valid.
        if (collider->_object && collider->_object->getBroadphaseHandle()) SyncCollider(*collider);
    }
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
    btRigidBody& rb = *body._body;
    const Transform& transform = body.GetTransform();
    const Vector3 position = transform.GetPosition();
    const Quaternion rotation = transform.GetRotation();
    UpdateLayer(rb, body._layer, LayerOf(body.GetGameObject()));
    if (body._isKinematic) {
        // Bullet reads the motion state during the step and derives the body's velocity from it.
        body._motionState->setWorldTransform(ToBt(position, rotation));
    } else if (!SamePose(position, rotation, body._writtenPosition, body._writtenRotation)) {
        // Moved by code since the last step: put the body where its transform is.
        rb.setWorldTransform(ToBt(position, rotation));
        // Bullet keeps a second pose for interpolation; it must jump along with the first.
        rb.setInterpolationWorldTransform(rb.getWorldTransform());
        // A sleeping body would otherwise hang at its new place instead of falling.
        rb.activate(true);
        body._writtenPosition = position;
        body._writtenRotation = rotation;
    }
    // Colliders on child objects may move relative to the body (animated limbs).
    const btTransform inverse = ToBt(position, rotation).inverse();
    // The index is shared: collider i, its cached child pose and child i of the compound must stay
    // in the same order.
    for (std::size_t i = 0; i < body._colliders.size(); ++i) {
        const Collider& collider = *body._colliders[i];
        // A collider on the body's own object shares its transform and cannot move relative to it.
        if (&collider.GetGameObject() == &body.GetGameObject()) continue;
        // The collider's pose seen from the body: with an unrotated body at (10, 0, 0) and a
        // collider centre at (10, 2, 0), the local origin is (0, 2, 0).
        const btTransform local =
            inverse * ToBt(collider.WorldCenter(), collider.GetTransform().GetRotation());
        const Vector3 p = FromBt(local.getOrigin());
        const Quaternion r = FromBt(local.getRotation());
        if (SamePose(p, r, body._childPositions[i], body._childRotations[i])) continue;
        body._childPositions[i] = p;
        body._childRotations[i] = r;
        // The last argument makes the compound recompute its bounds, which a limb swinging outward
        // may exceed.
        body._compound->updateChildTransform(static_cast<int>(i), local, true);
    }
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    const Transform& transform = collider.GetTransform();
    // Scale is built into the shape, so a new scale needs a new shape. The rebuild also sets pose
    // and layer, hence the early return.
    if (transform.GetLossyScale() != collider._syncedScale) {
        RebuildCollider(collider);
        return;
    }
    UpdateLayer(*collider._object, collider._layer, LayerOf(collider.GetGameObject()));
    const Vector3 position = collider.WorldCenter();
    const Quaternion rotation = transform.GetRotation();
    if (SamePose(position, rotation, collider._syncedPosition, collider._syncedRotation)) return;
    collider._syncedPosition = position;
    collider._syncedRotation = rotation;
    collider._object->setWorldTransform(ToBt(position, rotation));
    collider._object->setInterpolationWorldTransform(collider._object->getWorldTransform());
    // Bullet's step skips the bounds of inactive objects, so without this a moved static collider
    // would still be looked for at its old place.
    _dynamics->updateSingleAabb(collider._object.get());
}

void PhysicsWorld::WriteOut() {
    if (_bodyOrderDirty) {
        // Parents first: writing a parent moves its children's transforms.
        std::stable_sort(_bodies.begin(), _bodies.end(),
                         [](const Rigidbody* a, const Rigidbody* b) { return a->_depth < b->_depth; });
        _bodyOrderDirty = false;
    }
    for (Rigidbody* body : _bodies) {
        // Kinematic bodies follow their transforms, so there is nothing to write back.
        if (body->_isKinematic) continue;
        Transform& transform = body->GetTransform();
        const btTransform& pose = body->_body->getWorldTransform();
        const Vector3 position = FromBt(pose.getOrigin());
        const Quaternion rotation = FromBt(pose.getRotation());
        // A sleeping body is written only when a moving parent dragged its transform along.
        if (!body->_body->isActive() &&
            SamePose(transform.GetPosition(), transform.GetRotation(), position, rotation)) {
            continue;
        }
        transform.SetPositionAndRotation(position, rotation);
        // Remembering the pose tells the next SyncBody that this move came from the simulation;
        // otherwise it would count as moved by code and wake the body.
        body->_writtenPosition = position;
        body->_writtenRotation = rotation;
    }
}

// --- bodies ------------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::BodyFor(const Collider& collider) const {
    // The search starts at the collider's own object and goes up, so the nearest body wins. A body
    // not registered in this world is passed over in favour of one further up.
    for (const Transform* t = &collider.GetTransform(); t; t = t->GetParent()) {
        for (Rigidbody* body : t->GetGameObject().GetComponents<Rigidbody>()) {
            if (body->_world == this) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body._world) return;
    // Set before the search below, because BodyFor accepts only bodies registered in this world.
    body._world = this;
    body._depth = DepthOf(body.GetTransform());
    _bodies.push_back(&body);
    _bodyOrderDirty = true;
    // Claim the colliders that now belong to this body rather than to an ancestor or to nobody.
    std::vector<Collider*> claimed;
    for (Collider* collider : _colliders) {
        if (collider->_attachedBody != &body && BodyFor(*collider) == &body) claimed.push_back(collider);
    }
    for (Collider* collider : claimed) {
        DetachCollider(*collider);
        collider->_attachedBody = &body;
        // Added to the list directly rather than through AttachCollider, so the compound is built
        // once below instead of once per collider.
        if (!collider->_isTrigger) body._colliders.push_back(collider);
    }
    AddBodyToSimulation(body);
    for (Collider* collider : claimed) {
        // DetachCollider took the trigger out; it returns as an object that rides on the new body.
        if (collider->_isTrigger) AddStandalone(*collider);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body._world != this) return;
    // Must run while the Bullet body exists, since constraints are matched by its address. The
    // joints stay registered and can connect again later.
    DisconnectJoints(body);
    std::vector<Collider*> released;
    for (Collider* collider : _colliders) {
        if (collider->_attachedBody == &body) released.push_back(collider);
    }
    for (Collider* collider : released) {
        // Solid colliders leave with the body's compound; only triggers have an object of their
        // own to remove.
        if (collider->_isTrigger) RemoveStandalone(*collider);
        collider->_attachedBody = nullptr;
    }
    body._colliders.clear();
    RemoveBodyFromSimulation(body);
    // Cleared before BodyFor runs below, which would otherwise hand the colliders back to this
    // body.
    body._world = nullptr;
    std::erase(_bodies, &body);
    // Released colliders move to a body further up, or stay behind as static colliders.
    for (Collider* collider : released) {
        if (Rigidbody* owner = BodyFor(*collider)) {
            AttachCollider(*collider, *owner);
        } else {
            AddStandalone(*collider);
        }
    }
}

void PhysicsWorld::AddBodyToSimulation(Rigidbody& body) {
    const Transform& transform = body.GetTransform();
    // Taking the current pose as already written keeps the first SyncBody from seeing a move.
    body._writtenPosition = transform.GetPosition();
    body._writtenRotation = transform.GetRotation();
    body._layer = LayerOf(body.GetGameObject());
    body.RebuildShape();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.SimulationShape());
    body._body = std::make_unique<btRigidBody>(info);
    btRigidBody& rb = *body._body;
    // The index tells which component type the untyped pointer holds, so the two are set together.
    rb.setUserPointer(&body);
    rb.setUserIndex(KindBody);
    rb.setWorldTransform(ToBt(body._writtenPosition, body._writtenRotation));
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    // Flags are applied before insertion because Bullet sorts bodies into static, kinematic and
    // dynamic as they are added.
    body.ApplyFlags();
    _dynamics->addRigidBody(&rb);
    // Adding a body gives it the world's gravity, so a body without gravity has it cleared
    // afterwards.
    if (!body._useGravity) rb.setGravity(btVector3(0, 0, 0));
    // Velocities stored on the component before the Bullet body existed take effect here.
    rb.setLinearVelocity(ToBt(body._velocity));
    rb.setAngularVelocity(ToBt(body._angularVelocity));
}

void PhysicsWorld::RemoveBodyFromSimulation(Rigidbody& body) {
    if (!body._body) return;
    // The world keeps a plain pointer, so the body leaves it before being destroyed. The compound
    // and motion state go last because the body points at them.
    _dynamics->removeRigidBody(body._body.get());
    body._body.reset();
    body._compound.reset();
    body._motionState.reset();
    // A body that is added again starts from rest unless new velocities are set.
    body._velocity = Vector3(0);
    body._angularVelocity = Vector3(0);
}

// Bullet's body object itself is kept, so joint constraints that refer to it stay valid. Without
// one there is nothing to do, as AddBodyToSimulation builds the shape from the collider list
// later.
void PhysicsWorld::ReinsertBody(Rigidbody& body) {
    if (!body._body) return;
    btRigidBody& rb = *body._body;
    _dynamics->removeRigidBody(&rb);
    // The old compound may point at shapes about to go; keep it until the new one is in place.
    std::unique_ptr<btCompoundShape> old = std::move(body._compound);
    body.RebuildShape();
    rb.setCollisionShape(body.SimulationShape());
    body.ApplyFlags();
    _dynamics->addRigidBody(&rb);
    // Insertion has set the world's gravity again, so it is cleared again.
    if (!body._useGravity) rb.setGravity(btVector3(0, 0, 0));
    rb.activate(true);
}

// --- colliders ---------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider._world) return;
    collider._world = this;
    _colliders.push_back(&collider);
    // Ten colliders make room for 20 pairs.
    _contacts->KeepRoomFor(_colliders.size() * kPairsPerCollider);
    // The scale used for the shape is remembered so that SyncCollider can notice a change.
    collider._syncedScale = collider.GetTransform().GetLossyScale();
    collider._shape = collider.CreateShape(collider._syncedScale);
    if (Rigidbody* body = BodyFor(collider)) {
        AttachCollider(collider, *body);
    } else {
        AddStandalone(collider);
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider._world != this) return;
    // Detached while object and shape still exist, since the simulation refers to them until then;
    // the object is then freed before the shape it points at.
    DetachCollider(collider);
    std::erase(_colliders, &collider);
    collider._object.reset();
    collider._shape.reset();
    collider._world = nullptr;
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    if (collider._world != this) return;
    // Searched anew instead of reusing _attachedBody, so a collider that was moved under another
    // parent joins the right body.
    Rigidbody* body = BodyFor(collider);
    DetachCollider(collider);
    // The collision object may point at the old shape until AddStandalone replaces it, so the
    // shape lives to the end of this method.
    std::unique_ptr<btCollisionShape> old = std::move(collider._shape);
    collider._syncedScale = collider.GetTransform().GetLossyScale();
    collider._shape = collider.CreateShape(collider._syncedScale);
    if (body) {
        AttachCollider(collider, *body);
    } else {
        AddStandalone(collider);
    }
}

void PhysicsWorld::AttachCollider(Collider& collider, Rigidbody& body) {
    collider._attachedBody = &body;
    // Bullet's no-response flag applies to a whole object, so a trigger cannot be a child of a
    // solid compound.
    if (collider._isTrigger) {
        AddStandalone(collider);
        return;
    }
    body._colliders.push_back(&collider);
    ReinsertBody(body);
}

// Takes the collider out of the simulation, leaving its shape; it may be added again.
void PhysicsWorld::DetachCollider(Collider& collider) {
    Rigidbody* body = collider._attachedBody;
    if (body && !collider._isTrigger) {
        // Erased before the body is reinserted, so that the new compound is made without it.
        std::erase(body->_colliders, &collider);
        collider._attachedBody = nullptr;
        ReinsertBody(*body);
        return;
    }
    RemoveStandalone(collider);
    collider._attachedBody = nullptr;
}

void PhysicsWorld::AddStandalone(Collider& collider) {
    // An object left from an earlier stay in the simulation is reused.
    if (!collider._object) collider._object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider._object;
    object.setCollisionShape(collider._shape.get());
    object.setUserPointer(&collider);
    object.setUserIndex(KindCollider);
    // A trigger on a body becomes kinematic without contact response; a solid collider with no
    // body becomes plain static.
    int flags =
        collider._attachedBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // A static collider only needs testing against moving things; one that rides on a body is
    // tested every step, as the body is.
    object.forceActivationState(collider._attachedBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    collider._layer = LayerOf(collider.GetGameObject());
    collider._syncedPosition = collider.WorldCenter();
    collider._syncedRotation = collider.GetTransform().GetRotation();
    // The pose is set before insertion because Bullet computes the object's first bounds from it.
    object.setWorldTransform(ToBt(collider._syncedPosition, collider._syncedRotation));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    _dynamics->addCollisionObject(&object);
}

void PhysicsWorld::RemoveStandalone(Collider& collider) {
    // The broadphase handle exists only while the object is in the world, so removing twice does
    // nothing.
    if (!collider._object || !collider._object->getBroadphaseHandle()) return;
    _dynamics->removeCollisionObject(collider._object.get());
}

// --- joints ------------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(Joint& joint) {
    if (joint._world) return;
    joint._world = this;
    // Only registers the joint; the next Simulate measures its frames and creates the constraint.
    joint._hasFrames = false;
    _joints.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    if (joint._world != this) return;
    DisconnectJoint(joint);
    std::erase(_joints, &joint);
    joint._world = nullptr;
}

void PhysicsWorld::RebuildJoint(Joint& joint) {
    DisconnectJoint(joint);
    // Dropping the frames makes the next step measure them from the poses the bodies have then.
    joint._hasFrames = false;
}

// The frames are kept, so a joint that reconnects returns to its original offsets.
void PhysicsWorld::DisconnectJoint(Joint& joint) {
    if (!joint._constraint) return;
    _dynamics->removeConstraint(joint._constraint.get());
    joint._constraint.reset();
}

void PhysicsWorld::DisconnectJoints(const Rigidbody& body) {
    if (!body._body) return;
    for (Joint* joint : _joints) {
        if (!joint->_constraint) continue;
        const btTypedConstraint& c = *joint->_constraint;
        if (&c.getRigidBodyA() == body._body.get() || &c.getRigidBodyB() == body._body.get())
            DisconnectJoint(*joint);
    }
}

namespace {
// The joint frame: x along the main axis, y as close to the secondary axis as x allows.
Quaternion FrameRotation(const Vector3& axis, const Vector3& secondary) {
    // A near-zero axis falls back to x, as it cannot be normalized.
    const Vector3 x = glm::normalize(glm::length(axis) > 1e-6f ? axis : Vector3(1, 0, 0));
    // Removes the part of the secondary axis that lies along x: for axis (1, 0, 0) and secondary
    // (1, 1, 0), y becomes (0, 1, 0).
    Vector3 y = secondary - x * glm::dot(secondary, x);
    // Parallel axes leave nothing to normalize, so another direction is made perpendicular
    // instead: y, or x when the main axis is close to y. Axis and secondary both (0, 1, 0) give
    // (1, 0, 0).
    if (glm::length(y) < 1e-4f)
        y = std::abs(x.y) < 0.9f ? Vector3(0, 1, 0) - x * x.y : Vector3(1, 0, 0) - x * x.x;
    y = glm::normalize(y);
    // The cross product completes a right-handed set of columns, which a rotation needs.
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}
} // namespace

void PhysicsWorld::FixJointFrames(Joint& joint, const btTransform& poseA, const btTransform& poseB) {
    // The connected body's frame is wherever the joint's frame is now, seen from that body.
    const Quaternion rotation = FrameRotation(joint._axis, joint.SecondaryAxis());
    // Read from right to left: joint frame to world through A, then into B. With unrotated bodies
    // at 0 and 3 on x and an anchor at 1, the frame sits at -2 in B.
    const btTransform frameB = poseB.inverse() * poseA * ToBt(joint._anchor, rotation);
    joint._frameAPosition = joint._anchor;
    joint._frameARotation = rotation;
    joint._frameBPosition = FromBt(frameB.getOrigin());
    joint._frameBRotation = FromBt(frameB.getRotation());
    joint._hasFrames = true;
}

void PhysicsWorld::ConnectJoints() {
    for (Joint* joint : _joints) {
        if (joint->_constraint) continue;
        Rigidbody* a = joint->GetComponent<Rigidbody>();
        Rigidbody* b = joint->_connectedBody.Get();
        // A joint whose bodies are not ready is no error; it is tried again at each step.
        if (!a || !b || a == b || !a->_body || !b->_body || a->_world != this || b->_world != this) continue;
        // Measured only once, so a reconnected joint pulls the bodies back to their first
        // arrangement.
        if (!joint->_hasFrames)
            FixJointFrames(*joint, a->_body->getWorldTransform(), b->_body->getWorldTransform());
        joint->_constraint = joint->CreateConstraint(*a->_body, *b->_body,
                                                     ToBt(joint->_frameAPosition, joint->_frameARotation),
                                                     ToBt(joint->_frameBPosition, joint->_frameBRotation));
        // The second argument switches collisions between the two bodies off, hence the negation.
        _dynamics->addConstraint(joint->_constraint.get(), !joint->_enableCollision);
        // Sleeping bodies would not respond to the new constraint.
        a->_body->activate(true);
        b->_body->activate(true);
    }
}

} // namespace Platform
