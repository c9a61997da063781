#pragma once

// Shared between the physics world's source files; not part of the area's interface.
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

namespace Platform {

// What a Bullet collision object stands for, kept in its user index.
enum PhysicsObjectKind : int { KindBody = 1, KindCollider = 2 };

// Contacts closer than this count as touching (Bullet keeps points a little apart as well).
inline constexpr float ContactOffset = 0.01f;

// The collider a simulation object (and, for a body, its compound child) stands for.
Collider* ResolveCollider(const btCollisionObject* object, int childIndex);

// Decides which simulation objects may meet: the layer matrix, no pair inside one body, and at
// least one body involved (two static colliders never meet).
class PhysicsWorld::Filter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

struct PhysicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Filter filter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Touching pairs from one step to the next, and the notifications they cause.
struct PhysicsWorld::Contacts {
    struct Key {
        std::uint64_t a;
        std::uint64_t b;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Ref<Collider> a; // the collider with the smaller instance number
        Ref<Collider> b;
        bool trigger = false;
        bool seen = false;
        bool isNew = true;
        Vector3 impulseOnA{0, 0, 0};
        std::vector<ContactPoint> points; // normals from b toward a
    };
    enum class Kind { Enter, Stay, Exit };
    struct Notice {
        Kind kind;
        bool trigger;
        Ref<Collider> self;
        Ref<Collider> other;
        Collision collision; // contacts only
    };

    // Reads the touching pairs from Bullet's contact manifolds after a step.
    void Collect(btCollisionDispatcher& dispatcher);
    // Sends the notifications of the last Collect to the components involved.
    void Dispatch();

    std::map<Key, Pair> pairs;

private:
    Pair& Find(Collider& a, Collider& b);
    void AddPoint(Pair& pair, const btManifoldPoint& point, bool swapped);
    void Notify(Kind kind, Pair& pair);
    Collision MakeCollision(Collider& self, Collider& other, const Pair& pair, bool selfIsA) const;
    void Deliver(Notice& notice);

    std::vector<Notice> _notices;
    std::vector<Ref<Component>> _targets;
};

} // namespace Platform
