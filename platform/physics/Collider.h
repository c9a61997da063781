#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"

#include <memory>

class btCollisionShape;
class btCollisionObject;

namespace Platform {

class PhysicsWorld;
class Rigidbody;

// A collision volume on a scene object. Solid colliders under a Rigidbody (on its object or a
// descendant without a body of its own) move with that body; the others are static and follow
// their transform. A trigger reports what overlaps it and pushes nothing.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& f);

    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Centre of the volume in the object's local space.
    Vector3 GetCenter() const { return _center; }
    void SetCenter(const Vector3& center);

    // The body this collider moves with (solid or trigger), or null for a static collider.
    Rigidbody* GetAttachedRigidbody() const { return _attachedBody; }
    // Whether the world point lies inside the volume (scaled and placed as in the simulation).
    bool ContainsPoint(const Vector3& worldPoint) const;
    // World placement of the volume's centre.
    Vector3 WorldCenter() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider(); // out of line: the Bullet members are incomplete here
    // The shape for the given lossy scale of the object.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // Whether a point in the collider's unscaled frame (centre at the origin) is inside.
    virtual bool ContainsLocalPoint(const Vector3& point, const Vector3& scale) const = 0;
    // Size fields changed: rebuild the shape in the simulation.
    void ShapeChanged();

    bool _isTrigger = false;
    Vector3 _center{0, 0, 0};

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    PhysicsWorld* _world = nullptr;     // set while in the simulation
    Rigidbody* _attachedBody = nullptr; // set while attached
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object; // own simulation object (static or trigger)
    int _layer = 0;                             // layer the simulation filters this object with
    // Last placement and scale given to the simulation.
    Vector3 _syncedPosition{0, 0, 0};
    Quaternion _syncedRotation{1, 0, 0, 0};
    Vector3 _syncedScale{1, 1, 1};
};

} // namespace Platform
