#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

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
    for (auto& [key, pair] : pairs) {
        pair.seen = false;
        pair.impulseOnA = Vector3(0);
        pair.points.clear();
    }
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        Pair* last = nullptr; // the points of one manifold nearly always belong to one pair
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > ContactOffset) continue;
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
    Pair& pair = pairs[Key{a.GetInstanceID(), b.GetInstanceID()}];
    if (!pair.a) {
        pair.a = &a;
        pair.b = &b;
    }
    return pair;
}

void PhysicsWorld::Contacts::AddPoint(Pair& pair, const btManifoldPoint& point, bool swapped) {
    pair.seen = true;
    // Bullet's normal points from the manifold's second body toward its first.
    const Vector3 normal = FromBt(point.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
    pair.impulseOnA += normal * point.getAppliedImpulse();
    const Vector3 where = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
    pair.points.push_back({where, normal, point.getDistance()});
}

// --- notifying ---------------------------------------------------------------------------------

void PhysicsWorld::Contacts::Dispatch() {
    _notices.clear();
    for (auto it = pairs.begin(); it != pairs.end();) {
        Pair& pair = it->second;
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        const bool trigger = a && b && (a->IsTrigger() || b->IsTrigger());
        if (!pair.seen) {
            Notify(Kind::Exit, pair);
            it = pairs.erase(it);
            continue;
        }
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
        ++it;
    }
    // Deliver only once the pair table is settled: handlers may add or remove colliders.
    for (Notice& notice : _notices)
        Deliver(notice);
    _notices.clear();
}

void PhysicsWorld::Contacts::Notify(Kind kind, Pair& pair) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return; // a destroyed collider leaves without notice
    if (!pair.trigger && kind == Kind::Stay) return;
    _notices.push_back({kind, pair.trigger, pair.a, pair.b, {}});
    _notices.push_back({kind, pair.trigger, pair.b, pair.a, {}});
    if (pair.trigger) return;
    _notices[_notices.size() - 2].collision = MakeCollision(*a, *b, pair, true);
    _notices.back().collision = MakeCollision(*b, *a, pair, false);
}

Collision PhysicsWorld::Contacts::MakeCollision(Collider& self, Collider& other, const Pair& pair,
                                                bool selfIsA) const {
    Collision collision;
    collision.collider = &other;
    collision.thisCollider = &self;
    collision.rigidbody = other.GetAttachedRigidbody();
    collision.gameObject = &other.GetGameObject();
    collision.layer = other.GetGameObject().GetLayer();
    collision.tag = other.GetGameObject().GetTag();
    const float sign = selfIsA ? 1.0f : -1.0f;
    collision.impulse = pair.impulseOnA * sign;
    collision.contacts.reserve(pair.points.size());
    for (const ContactPoint& p : pair.points)
        collision.contacts.push_back({p.point, p.normal * sign, p.separation});
    if (!pair.points.empty()) {
        const Vector3 at = pair.points.front().point;
        collision.relativeVelocity = VelocityAt(other, at) - VelocityAt(self, at);
    }
    return collision;
}

void PhysicsWorld::Contacts::Deliver(Notice& notice) {
    Collider* self = notice.self.Get();
    Collider* other = notice.other.Get();
    if (!self || !other) return;
    // The collider's own object hears it, and so does its body's object when that is another one.
    _targets.clear();
    for (const auto& c : self->GetGameObject().Components())
        _targets.emplace_back(c.get());
    const Rigidbody* body = self->GetAttachedRigidbody();
    if (body && &body->GetGameObject() != &self->GetGameObject()) {
        for (const auto& c : body->GetGameObject().Components())
            _targets.emplace_back(c.get());
    }
    const std::vector<Ref<Component>> targets = _targets; // handlers may notify again
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        if (!component || !component->IsActiveAndEnabled() || !notice.other) continue;
        if (notice.trigger) {
            if (notice.kind == Kind::Enter) component->OnTriggerEnter(*other);
            if (notice.kind == Kind::Stay) component->OnTriggerStay(*other);
            if (notice.kind == Kind::Exit) component->OnTriggerExit(*other);
        } else {
            if (notice.kind == Kind::Enter) component->OnCollisionEnter(notice.collision);
            if (notice.kind == Kind::Exit) component->OnCollisionExit(notice.collision);
        }
    }
}

} // namespace Platform
