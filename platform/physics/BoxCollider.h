#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

// A box with its edges along the object's local axes.
class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& f);
    static void Validate(BoxCollider& box, LoadContext& ctx);

    Vector3 GetSize() const { return _size; }
    // Negative components are taken as zero.
    void SetSize(const Vector3& size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    bool ContainsLocalPoint(const Vector3& point, const Vector3& scale) const override;

    Vector3 _size{1, 1, 1};
};

} // namespace Platform
