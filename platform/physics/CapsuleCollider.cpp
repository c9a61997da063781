/*
 * Turns a capsule's dimensions and the object's scale into a Bullet shape and a containment test.
 * Both take their size from ScaledSize, which keeps them in agreement apart from the shape's
 * minimum radius. The setters end in ShapeChanged so that a collider already in the simulation is
 * rebuilt.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/BulletMath.h"

#include <algorithm>

namespace Platform {

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider::ScaledSize(const Vector3& scale, float& radius, float& halfSegment) const {
    const Vector3 s = glm::abs(scale);
    const int axis = static_cast<int>(_direction);
    const float along = s[axis];
    // The section must stay round, so the larger cross scale wins. Along Y with scale (2, 3, 1),
    // radius 0.5 becomes 1 and height 2 becomes 6, leaving a half segment of 3 - 1 = 2.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    radius = _radius * across;
    halfSegment = std::max(_height * along * 0.5f - radius, 0.0f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    float radius = 0;
    float halfSegment = 0;
    ScaledSize(scale, radius, halfSegment);
    radius = std::max(radius, 1e-4f);
    switch (_direction) {
    case CapsuleDirection::X:
        // Bullet's height excludes the caps, hence the inner segment's full length.
        return std::make_unique<btCapsuleShapeX>(radius, 2 * halfSegment);
    case CapsuleDirection::Z:
        return std::make_unique<btCapsuleShapeZ>(radius, 2 * halfSegment);
    case CapsuleDirection::Y:
        break;
    }
    return std::make_unique<btCapsuleShape>(radius, 2 * halfSegment);
}

bool CapsuleCollider::ContainsLocalPoint(const Vector3& point, const Vector3& scale) const {
    float radius = 0;
    float halfSegment = 0;
    ScaledSize(scale, radius, halfSegment);
    const int axis = static_cast<int>(_direction);
    Vector3 nearest(0);
    // The closest point on the inner segment; the capsule is everything within one radius of it.
    nearest[axis] = std::clamp(point[axis], -halfSegment, halfSegment);
    const Vector3 d = point - nearest;
    return glm::dot(d, d) <= radius * radius;
}

} // namespace Platform
