#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A sphere; scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& f);
    static void Validate(SphereCollider& sphere, LoadContext& ctx);

    float GetRadius() const { return _radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    bool ContainsLocalPoint(const Vector3& point, const Vector3& scale) const override;

    float _radius = 0.5f;
};

} // namespace Platform
