#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

#include <algorithm>

namespace Platform {

using namespace BulletMath;

Collider* ResolveCollider(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == KindCollider) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != KindBody) return nullptr;
    const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
    const auto& colliders = body->Colliders();
    if (childIndex >= 0 && childIndex < static_cast<int>(colliders.size())) return colliders[childIndex];
    return colliders.size() == 1 ? colliders[0] : nullptr;
}

namespace {

// The facts the pair filter needs about one simulation object.
struct FilterSide {
    const Rigidbody* body = nullptr; // the body it moves with
    bool trigger = false;
    bool dynamic = false;
    int layer = 0;
};

FilterSide Describe(const btCollisionObject& object) {
    FilterSide side;
    if (object.getUserIndex() == KindBody) {
        const auto* body = static_cast<const Rigidbody*>(object.getUserPointer());
        side.body = body;
        side.dynamic = !body->IsKinematic();
        side.layer = body->GetGameObject().GetLayer() & 31;
    } else {
        const auto* collider = static_cast<const Collider*>(object.getUserPointer());
        side.body = collider->GetAttachedRigidbody();
        side.trigger = collider->IsTrigger();
        side.layer = collider->GetGameObject().GetLayer() & 31;
    }
    return side;
}

// How far apart two objects' closest points may be and still touch. The fixed offset serves
// shapes of everyday sizes; a huge shape (a trigger grown over the whole arena) computes its
// distances with a float error that grows with its size, so it gets a margin in proportion, or
// what it holds would flicker out and back in from one step to the next.
float TouchTolerance(const btCollisionObject& a, const btCollisionObject& b) {
    btVector3 center;
    btScalar radiusA = 0, radiusB = 0;
    a.getCollisionShape()->getBoundingSphere(center, radiusA);
    b.getCollisionShape()->getBoundingSphere(center, radiusB);
    return std::max(ContactOffset, static_cast<float>(std::max(radiusA, radiusB)) * 1e-4f);
}

Vector3 VelocityAt(const Collider& collider, const Vector3& point) {
    const Rigidbody* body = collider.GetAttachedRigidbody();
    return body ? body->GetPointVelocity(point) : Vector3(0);
}

} // namespace

bool PhysicsWorld::Filter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                   btBroadphaseProxy* proxy1) const {
    const FilterSide a = Describe(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const FilterSide b = Describe(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if ((Physics::LayerCollisionMask(a.layer) & (1u << b.layer)) == 0) return false;
    if (!a.body && !b.body) return false;
    if (a.body == b.body) return false;
    // Solid against solid matters only when something there is pushed around.
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
    return true;
}

// --- collecting --------------------------------------------------------------------------------

void PhysicsWorld::Contacts::Collect(btCollisionDispatcher& dispatcher) {
    ++_step;
    _seenOld = 0;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const float tolerance = TouchTolerance(*manifold.getBody0(), *manifold.getBody1());
        Pair* last = nullptr; // the points of one manifold nearly always belong to one pair
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > tolerance) continue;
            Collider* c0 = ResolveCollider(manifold.getBody0(), point.m_index0);
            Collider* c1 = ResolveCollider(manifold.getBody1(), point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool swapped = c1->GetInstanceID() < c0->GetInstanceID();
            Collider& a = swapped ? *c1 : *c0;
            Collider& b = swapped ? *c0 : *c1;
            if (!last || last->a.Get() != &a || last->b.Get() != &b) last = &Find(a, b);
            AddPoint(*last, point, swapped);
        }
    }
}

PhysicsWorld::Contacts::Pair& PhysicsWorld::Contacts::Find(Collider& a, Collider& b) {
    const std::uint32_t at = _index.Find(a.GetInstanceID(), b.GetInstanceID());
    if (at == PairIndex::None) {
        const auto position = static_cast<std::uint32_t>(_fresh.size());
        Pair& pair = _fresh.emplace_back();
        if (!_sparePoints.empty()) {
            pair.points.swap(_sparePoints.back());
            _sparePoints.pop_back();
        }
        pair.key = {a.GetInstanceID(), b.GetInstanceID()};
        pair.a = &a;
        pair.b = &b;
        _index.Insert(pair.key.a, pair.key.b, position | FreshBit);
        return pair;
    }
    return (at & FreshBit) ? _fresh[at & ~FreshBit] : _pairs[at];
}

// The first point of a pair in a step replaces what the pair held from the step before.
void PhysicsWorld::Contacts::Touch(Pair& pair) {
    if (pair.seenStep == _step) return;
    if (!pair.isNew) ++_seenOld;
    pair.seenStep = _step;
    pair.impulseOnA = Vector3(0);
    pair.points.clear();
}

void PhysicsWorld::Contacts::AddPoint(Pair& pair, const btManifoldPoint& point, bool swapped) {
    Touch(pair);
    // Bullet's normal points from the manifold's second body toward its first.
    const Vector3 normal = FromBt(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
    pair.impulseOnA += normal * point.getAppliedImpulse();
    const Vector3 where = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
    pair.points.push_back({where, normal, point.getDistance()});
}

void PhysicsWorld::Contacts::KeepRoomFor(std::size_t pairs) {
    if (pairs <= _room) return;
    // In steps of doubling, so that a level's colliders joining one by one reserve a few times only.
    _room = std::max(pairs, _room * 2);
    constexpr std::size_t kPointsPerPair = 4; // a Bullet manifold's most
    _pairs.reserve(_room);
    _fresh.reserve(_room);
    _merged.reserve(_room);
    _sparePoints.reserve(_room);
    _index.Reserve(_room);
    for (std::size_t held = _pairs.size() + _fresh.size() + _sparePoints.size(); held < _room; ++held)
        _sparePoints.emplace_back().reserve(kPointsPerPair);
}

// --- notifying ---------------------------------------------------------------------------------

void PhysicsWorld::Contacts::Dispatch() {
    _noticeCount = 0;
    if (_fresh.empty() && _seenOld == _pairs.size()) {
        for (Pair& pair : _pairs)
            Visit(pair);
    } else {
        MergeFresh();
    }
    // Deliver only once the pair table is settled: handlers may add or remove colliders.
    for (std::size_t i = 0; i < _noticeCount; ++i)
        Deliver(_notices[i]);
}

// Pairs that began join the table in key order, pairs that ended leave it; notifications go out
// in key order as the table is walked.
void PhysicsWorld::Contacts::MergeFresh() {
    std::sort(_fresh.begin(), _fresh.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    _merged.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < _pairs.size() || j < _fresh.size()) {
        const bool takeOld = j == _fresh.size() || (i < _pairs.size() && _pairs[i].key < _fresh[j].key);
        Pair& pair = takeOld ? _pairs[i++] : _fresh[j++];
        if (pair.seenStep != _step && !StillInside(pair)) {
            Leave(pair);
            _sparePoints.push_back(std::move(pair.points));
            continue;
        }
        Visit(pair);
        _merged.push_back(std::move(pair));
    }
    _pairs.swap(_merged);
    _merged.clear();
    _fresh.clear();
    _index.Clear();
    for (std::size_t k = 0; k < _pairs.size(); ++k)
        _index.Insert(_pairs[k].key.a, _pairs[k].key.b, static_cast<std::uint32_t>(k));
}

void PhysicsWorld::Contacts::Visit(Pair& pair) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    const bool trigger = a && b && (a->IsTrigger() || b->IsTrigger());
    if (pair.isNew) {
        pair.trigger = trigger;
        pair.isNew = false;
        Notify(Kind::Enter, pair);
    } else if (pair.trigger != trigger) {
        // A collider became or stopped being a trigger while touching: end one kind, begin the other.
        Notify(Kind::Exit, pair);
        pair.trigger = trigger;
        Notify(Kind::Enter, pair);
    } else if (pair.trigger) {
        Notify(Kind::Stay, pair);
    }
}

// Bullet's penetration solver can lose a small shape deep inside a very large trigger for a step
// (no contact point at all); a collider whose centre is still inside the trigger has not left it.
bool PhysicsWorld::Contacts::StillInside(Pair& pair) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!pair.trigger || !a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) return false;
    const bool inside = (a->IsTrigger() && a->ContainsPoint(b->WorldCenter())) ||
                        (b->IsTrigger() && b->ContainsPoint(a->WorldCenter()));
    if (inside) Touch(pair);
    return inside;
}

// A pair no longer touching: it ends with no contact points and no impulse.
void PhysicsWorld::Contacts::Leave(Pair& pair) {
    pair.impulseOnA = Vector3(0);
    pair.points.clear();
    Notify(Kind::Exit, pair);
}

void PhysicsWorld::Contacts::Notify(Kind kind, Pair& pair) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return; // a destroyed collider leaves without notice
    if (!pair.trigger && kind == Kind::Stay) return;
    for (const bool aIsSelf : {true, false}) {
        Notice& notice = NextNotice();
        notice.kind = kind;
        notice.trigger = pair.trigger;
        notice.self = aIsSelf ? pair.a : pair.b;
        notice.other = aIsSelf ? pair.b : pair.a;
        if (!pair.trigger)
            FillCollision(notice.collision, aIsSelf ? *a : *b, aIsSelf ? *b : *a, pair, aIsSelf);
    }
}

PhysicsWorld::Contacts::Notice& PhysicsWorld::Contacts::NextNotice() {
    if (_noticeCount == _notices.size()) _notices.emplace_back();
    return _notices[_noticeCount++];
}

void PhysicsWorld::Contacts::FillCollision(Collision& out, Collider& self, Collider& other, const Pair& pair,
                                           bool selfIsA) const {
    out.collider = &other;
    out.thisCollider = &self;
    out.rigidbody = other.GetAttachedRigidbody();
    out.gameObject = &other.GetGameObject();
    out.layer = other.GetGameObject().GetLayer();
    out.tag = other.GetGameObject().GetTag();
    const float sign = selfIsA ? 1.0f : -1.0f;
    out.impulse = pair.impulseOnA * sign;
    out.contacts.clear();
    for (const ContactPoint& p : pair.points)
        out.contacts.push_back({p.point, p.normal * sign, p.separation});
    out.relativeVelocity = Vector3(0);
    if (!pair.points.empty()) {
        const Vector3 at = pair.points.front().point;
        out.relativeVelocity = VelocityAt(other, at) - VelocityAt(self, at);
    }
}

namespace {

void Gather(const GameObject& object, unsigned hook, std::vector<Ref<Component>>& out) {
    for (Component* component : object.PhysicsListeners()) {
        if (component->Hooks() & hook) out.emplace_back(component);
    }
}

} // namespace

unsigned PhysicsWorld::Contacts::HookFor(Kind kind, bool trigger) {
    if (trigger)
        return kind == Kind::Enter  ? HookTriggerEnter
               : kind == Kind::Stay ? HookTriggerStay
                                    : HookTriggerExit;
    return kind == Kind::Enter ? HookCollisionEnter : kind == Kind::Exit ? HookCollisionExit : 0u;
}

void PhysicsWorld::Contacts::Deliver(const Notice& notice) {
    Collider* self = notice.self.Get();
    Collider* other = notice.other.Get();
    if (!self || !other) return;
    const unsigned hook = HookFor(notice.kind, notice.trigger);
    if (_receivers.size() <= _depth) _receivers.emplace_back();
    // Receivers are held weakly: a handler may destroy its own object, or another one, mid-delivery.
    std::vector<Ref<Component>>& receivers = _receivers[_depth];
    receivers.clear();
    // The collider's own object hears it, and so does its body's object when that is another one.
    Gather(self->GetGameObject(), hook, receivers);
    const Rigidbody* body = self->GetAttachedRigidbody();
    if (body && &body->GetGameObject() != &self->GetGameObject())
        Gather(body->GetGameObject(), hook, receivers);
    struct Nesting {
        std::size_t& depth;
        explicit Nesting(std::size_t& d) : depth(d) { ++depth; }
        ~Nesting() { --depth; }
    } nesting(_depth);
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled() || !notice.other) continue;
        switch (hook) {
        case HookTriggerEnter:
            component->OnTriggerEnter(*other);
            break;
        case HookTriggerStay:
            component->OnTriggerStay(*other);
            break;
        case HookTriggerExit:
            component->OnTriggerExit(*other);
            break;
        case HookCollisionEnter:
            component->OnCollisionEnter(notice.collision);
            break;
        case HookCollisionExit:
            component->OnCollisionExit(notice.collision);
            break;
        default:
            break;
        }
    }
}

} // namespace Platform
