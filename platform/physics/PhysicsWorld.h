#pragma once

#include "platform/core/MathTypes.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btTransform;
class btDiscreteDynamicsWorld;

namespace Platform {

class Collider;
class Joint;
class Rigidbody;

// The simulation of one engine world: every enabled body, collider and joint in it. Made on
// first use (the first collider or body that is enabled). Step runs one fixed step: objects that
// follow their transforms are synced in, the simulation advances, dynamic bodies write their
// placement back, then contact and trigger notifications go out.
class PhysicsWorld : public WorldService {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    static PhysicsWorld& Of(World& world) { return world.GetService<PhysicsWorld>(); }
    // The most recently made physics world still alive, or null.
    static PhysicsWorld* Current();

    World& GetWorld() const { return _world; }
    // One simulation step of dt seconds, then its notifications.
    void Step(float dt) {
        Simulate(dt);
        Notify();
    }
    // The step alone: sync in, simulate, write dynamic bodies back, gather touching pairs.
    void Simulate(float dt);
    // Contact and trigger notifications of the last step.
    void Notify();
    long StepCount() const { return _stepCount; }
    // Bullet's own step of the same bodies, with none of the engine's work around it (no syncing,
    // no contact bookkeeping): the yardstick that benchmarks hold a whole frame against.
    void StepSimulationAlone(float dt);
    // Pairs of colliders touching after the last step.
    int TouchingPairCount() const;

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                 std::int32_t layerMask, QueryTriggerInteraction triggers) const;
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       std::int32_t layerMask, QueryTriggerInteraction triggers) const;

    int BodyCount() const { return static_cast<int>(_bodies.size()); }
    int ColliderCount() const { return static_cast<int>(_colliders.size()); }

    // Used by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // The body's kind or filter settings changed: take it out and put it back.
    void ReinsertBody(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void RebuildJoint(Joint& joint);

private:
    struct Simulation;
    struct Contacts;
    class Filter;

    void ApplySettings();
    void SyncIn();
    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    void WriteOut();
    void ConnectJoints();
    static void FixJointFrames(Joint& joint, const btTransform& poseA, const btTransform& poseB);
    void DisconnectJoints(const Rigidbody& body);
    void DisconnectJoint(Joint& joint);
    void AttachCollider(Collider& collider, Rigidbody& body);
    void DetachCollider(Collider& collider);
    void AddStandalone(Collider& collider);
    void RemoveStandalone(Collider& collider);
    void AddBodyToSimulation(Rigidbody& body);
    void RemoveBodyFromSimulation(Rigidbody& body);
    void UpdateLayer(btCollisionObject& object, int& cachedLayer, int layer);
    Rigidbody* BodyFor(const Collider& collider) const;
    void RefilterPairs();

    World& _world;
    std::unique_ptr<Simulation> _bullet;
    btDiscreteDynamicsWorld* _dynamics = nullptr;
    std::unique_ptr<Contacts> _contacts;
    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<Joint*> _joints;
    bool _bodyOrderDirty = false;
    unsigned _settingsVersion = 0;
    long _stepCount = 0;
    bool _collected = false;
};

} // namespace Platform
