#pragma once

// Shared between the physics world's source files; not part of the area's interface.
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PairIndex.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <compare>
#include <cstdint>
#include <deque>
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

// Touching pairs from one step to the next, and the notifications they cause. The pairs stay in
// the order of their instance numbers, so notifications go out in the same order every run; a
// pair is found in constant time through the index, and a step in which no pair began or ended
// walks the pairs once and changes no table.
struct PhysicsWorld::Contacts {
    struct Key {
        std::uint64_t a;
        std::uint64_t b;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Key key{0, 0};
        Ref<Collider> a; // the collider with the smaller instance number
        Ref<Collider> b;
        bool trigger = false;
        bool isNew = true;
        std::uint64_t seenStep = 0; // the last step whose contacts included this pair
        Vector3 impulseOnA{0, 0, 0};
        std::vector<ContactPoint> points; // normals from b toward a
    };
    enum class Kind { Enter, Stay, Exit };
    struct Notice {
        Kind kind = Kind::Enter;
        bool trigger = false;
        Ref<Collider> self;
        Ref<Collider> other;
        Collision collision; // contacts only
    };

    // Reads the touching pairs from Bullet's contact manifolds after a step.
    void Collect(btCollisionDispatcher& dispatcher);
    // Sends the notifications of the last Collect to the components involved.
    void Dispatch();
    std::size_t PairCount() const { return _pairs.size(); }
    // Room for this many touching pairs (lists, index and their point lists), made as colliders
    // join, so that a crowd pressing closer than ever before allocates nothing mid-fight.
    void KeepRoomFor(std::size_t pairs);

private:
    static constexpr std::uint32_t FreshBit = 0x80000000u; // index values of pairs new this step

    Pair& Find(Collider& a, Collider& b);
    void Touch(Pair& pair);
    void AddPoint(Pair& pair, const btManifoldPoint& point, bool swapped);
    void Visit(Pair& pair);
    bool StillInside(Pair& pair);
    void Leave(Pair& pair);
    void MergeFresh();
    void Notify(Kind kind, Pair& pair);
    Notice& NextNotice();
    void FillCollision(Collision& out, Collider& self, Collider& other, const Pair& pair, bool selfIsA) const;
    static unsigned HookFor(Kind kind, bool trigger);
    void Deliver(const Notice& notice);

    std::vector<Pair> _pairs; // in key order
    std::vector<Pair> _fresh; // begun this step, in the order Bullet reported them
    std::vector<Pair> _merged;
    std::vector<std::vector<ContactPoint>> _sparePoints; // point lists of ended pairs, for new ones
    PairIndex _index;
    std::uint64_t _step = 0;
    std::size_t _seenOld = 0;     // pairs of _pairs seen this step
    std::vector<Notice> _notices; // reused from step to step; the first _noticeCount are this step's
    std::size_t _noticeCount = 0;
    // One list of receivers per nesting level of delivery (a handler may step physics itself).
    std::deque<std::vector<Ref<Component>>> _receivers;
    std::size_t _depth = 0;
    std::size_t _room = 0;
};

} // namespace Platform
