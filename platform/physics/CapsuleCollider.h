#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

// A capsule: a cylinder with hemispherical caps. height is the full length, caps included; a
// height below twice the radius makes a sphere. Radius and height may change at run time.
class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& f);
    static void Validate(CapsuleCollider& capsule, LoadContext& ctx);

    float GetRadius() const { return _radius; }
    void SetRadius(float radius);
    float GetHeight() const { return _height; }
    void SetHeight(float height);
    CapsuleDirection GetDirection() const { return _direction; }
    void SetDirection(CapsuleDirection direction);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    bool ContainsLocalPoint(const Vector3& point, const Vector3& scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    CapsuleDirection _direction = CapsuleDirection::Y;

private:
    // Scaled radius and half length of the inner segment.
    void ScaledSize(const Vector3& scale, float& radius, float& halfSegment) const;
};

} // namespace Platform
