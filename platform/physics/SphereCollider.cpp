/*
 * Turns a radius and a scale into a Bullet sphere and a point test, both through ScaledRadius so
 * that they agree on the size.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/BulletMath.h"

#include <algorithm>

namespace Platform {

namespace {
float ScaledRadius(float radius, const Vector3& scale) {
    const Vector3 s = glm::abs(scale);
    // Radius 0.5 with scale (1, -3, 2) gives 1.5; mirrored axes count by their size.
    return radius * std::max({s.x, s.y, s.z});
}
} // namespace

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(std::max(ScaledRadius(_radius, scale), 1e-4f));
}

bool SphereCollider::ContainsLocalPoint(const Vector3& point, const Vector3& scale) const {
    const float r = ScaledRadius(_radius, scale);
    return glm::dot(point, point) <= r * r;
}

} // namespace Platform
