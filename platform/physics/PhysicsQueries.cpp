/*
 * Answers ray casts from the Bullet world. Both entry points turn origin, direction and distance
 * into a finite segment, hand Bullet a RayCollector for it, and read the collector once rayTest
 * returns. Bullet calls the collector back for a hit, and the collector maps it to a collider,
 * filters it and builds the RaycastHit. Nothing here syncs transforms first, so a ray meets the
 * objects where Bullet last had them.
 */
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"

#include <algorithm>

namespace Platform {

using namespace BulletMath;

namespace {

// Collects every accepted hit along the ray, or only the nearest one (the first reported among
// equals); filtering happens per collider, since the colliders of one body may sit on objects
// with different layers.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    // The length must be that of the segment from origin to end, because distances are computed as
    // length times hit fraction: 0.25 of a 40 unit ray is 10.
    RayCollector(const Vector3& origin, const Vector3& end, float length, std::int32_t mask, bool triggers,
                 bool nearestOnly)
        : _origin(origin), _end(end), _length(length), _mask(static_cast<std::uint32_t>(mask)),
          _triggers(triggers), _nearestOnly(nearestOnly) {}

    // Bullet asks this per object, too coarse for a body with several colliders, so the choice is
    // left to Accepts.
    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // A compound shape reports the child that was hit as the triangle index; a hit without
        // shape info gives -1.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = ResolveCollider(result.m_collisionObject, child);
        // Returning the unchanged fraction keeps the ray at full length, so a refused collider
        // hides nothing behind it.
        if (!collider || !Accepts(*collider)) return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = collider;
        hit.rigidbody = collider->GetAttachedRigidbody();
        hit.point = _origin + (_end - _origin) * static_cast<float>(result.m_hitFraction);
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        hit.normal = FromBt(normal.normalized());
        hit.distance = _length * static_cast<float>(result.m_hitFraction);
        m_collisionObject = result.m_collisionObject;
        if (!_nearestOnly) {
            hits.push_back(hit);
        } else if (!hasNearest || hit.distance < nearest.distance) {
            nearest = hit;
            hasNearest = true;
        }
        return m_closestHitFraction; // keep looking: Bullet reports hits in no particular order
    }

    std::vector<RaycastHit> hits;
    RaycastHit nearest;
    bool hasNearest = false;

private:
    bool Accepts(const Collider& collider) const {
        // The layer wraps into 0 to 31, which keeps the shift in range.
        if ((_mask & (1u << (collider.GetGameObject().GetLayer() & 31))) == 0) return false;
        if (collider.IsTrigger() && !_triggers) return false;
        // A ray that starts inside a collider does not hit it (a fighter's ray leaves its own body).
        return !collider.ContainsPoint(_origin);
    }

    Vector3 _origin;
    Vector3 _end;
    float _length;
    std::uint32_t _mask;
    bool _triggers;
    bool _nearestOnly;
};

// The segment Bullet is asked about: "infinite" rays stop at a kilometre. False for no ray at all.
bool Segment(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& end,
             float& distance) {
    const float length = glm::length(direction);
    // The negated comparison also refuses a NaN distance.
    if (length < 1e-12f || !(maxDistance > 0)) return false;
    distance = std::min(maxDistance, 1000.0f);
    // The direction need not have unit length: (0, 0, 5) with distance 20 ends 20 units along z.
    end = origin + direction / length * distance;
    return true;
}

bool HitsTriggers(QueryTriggerInteraction triggers) {
    if (triggers == QueryTriggerInteraction::UseGlobal) return Physics::QueriesHitTriggers();
    return triggers == QueryTriggerInteraction::Collide;
}

} // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::int32_t layerMask,
                                                 QueryTriggerInteraction triggers) const {
    Vector3 end;
    float distance = 0;
    if (!Segment(origin, direction, maxDistance, end, distance)) return {};
    RayCollector collector(origin, end, distance, layerMask, HitsTriggers(triggers), false);
    _dynamics->rayTest(ToBt(origin), ToBt(end), collector);
    // Hits at equal distance keep the order in which Bullet reported them.
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A member of a local is not moved implicitly, so without std::move the list would be copied.
    return std::move(collector.hits);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, std::int32_t layerMask,
                           QueryTriggerInteraction triggers) const {
    Vector3 end;
    float distance = 0;
    if (!Segment(origin, direction, maxDistance, end, distance)) return false;
    RayCollector collector(origin, end, distance, layerMask, HitsTriggers(triggers), true);
    _dynamics->rayTest(ToBt(origin), ToBt(end), collector);
    // On a miss the caller's hit keeps its old contents.
    if (!collector.hasNearest) return false;
    hit = collector.nearest;
    return true;
}

} // namespace Platform
