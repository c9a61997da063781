#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletMath.h"

#include <algorithm>

namespace Platform {

void BoxCollider::SetSize(const Vector3& size) {
    _size = glm::max(size, Vector3(0));
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    const Vector3 half = glm::max(glm::abs(_size * scale) * 0.5f, Vector3(1e-4f));
    auto shape = std::make_unique<btBoxShape>(BulletMath::ToBt(half));
    // Bullet keeps the margin inside the box; a thin box must not have a margin thicker than itself.
    shape->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

bool BoxCollider::ContainsLocalPoint(const Vector3& point, const Vector3& scale) const {
    const Vector3 half = glm::abs(_size * scale) * 0.5f;
    return std::abs(point.x) <= half.x && std::abs(point.y) <= half.y && std::abs(point.z) <= half.z;
}

} // namespace Platform
