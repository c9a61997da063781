#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/physics/PhysicsTypes.h"

#include <memory>
#include <vector>

class btRigidBody;
class btCompoundShape;
class btCollisionShape;
class btMotionState;

namespace Platform {

class Collider;
class PhysicsWorld;

// A simulated body. Dynamic bodies are moved by the simulation and write their object's placement
// after every step; kinematic bodies follow their object's transform and push dynamic ones.
// Its shape is made of the solid colliders on its object and on descendants without a body.
class Rigidbody : public Component {
public:
    static void Describe(Fields<Rigidbody>& f);
    static void Validate(Rigidbody& body, LoadContext& ctx);

    Rigidbody(); // out of line: the Bullet members are incomplete here
    ~Rigidbody() override;

    float GetMass() const { return _mass; }
    void SetMass(float mass);
    // Linear drag: the velocity decays by a factor e^(-drag) per second.
    float GetDrag() const { return _drag; }
    void SetDrag(float drag);
    float GetAngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool GetUseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints GetConstraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 GetVelocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second around each world axis.
    Vector3 GetAngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);

    // Placement of the body in the simulation (its object's position and rotation).
    Vector3 GetPosition() const;
    Quaternion GetRotation() const;
    // The centre of mass in world space (the object's origin).
    Vector3 GetWorldCenterOfMass() const { return GetPosition(); }
    // Velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // Pushes with force in the given mode (see ForceMode); wakes the body. Ignored when kinematic.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // As AddForce, applied at a world point: off the centre of mass it also turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // The colliders that make up this body's shape, in the order they joined.
    const std::vector<Collider*>& Colliders() const { return _colliders; }
    bool IsInSimulation() const { return _body != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;

private:
    friend class PhysicsWorld;

    // Rebuilds the shape from _colliders: a compound, or the collider's own shape when it is a
    // single one centred on this object (cheaper to collide).
    void RebuildShape();
    btCollisionShape* SimulationShape() const;
    void ApplyProperties();
    void ApplyFlags();

    PhysicsWorld* _world = nullptr;
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btCompoundShape> _compound;
    bool _direct = false; // the only collider's shape is used as it is
    std::unique_ptr<btMotionState> _motionState;
    std::vector<Collider*> _colliders;
    // Each collider's placement relative to the body, as last built.
    std::vector<Vector3> _childPositions;
    std::vector<Quaternion> _childRotations;
    Vector3 _velocity{0, 0, 0}; // kept while out of the simulation
    Vector3 _angularVelocity{0, 0, 0};
    // Placement last written to (or taken from) the transform, to notice teleports.
    Vector3 _writtenPosition{0, 0, 0};
    Quaternion _writtenRotation{1, 0, 0, 0};
    int _layer = 0;
    int _depth = 0; // depth in the hierarchy: parents write their placement first
};

} // namespace Platform
