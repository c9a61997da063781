#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Object.h"

#include <memory>

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace Platform {

class PhysicsWorld;
class Rigidbody;

// Holds the body on its object to a connected body. The joint's frame sits at the anchor (in the
// own body's local space), oriented by the axis; the connected body's frame is taken from where
// the bodies stand when the joint comes into the simulation. Active while both bodies are.
class Joint : public Component {
public:
    static void Describe(Fields<Joint>& f);
    // A joint needs a body on its own object and a connected body.
    static void Validate(Joint& joint, LoadContext& ctx);

    ~Joint() override;

    Rigidbody* GetConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 GetAnchor() const { return _anchor; }
    void SetAnchor(const Vector3& anchor);
    Vector3 GetAxis() const { return _axis; }
    void SetAxis(const Vector3& axis);
    bool GetEnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);
    // Whether the constraint is in the simulation now.
    bool IsConnected() const { return _constraint != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint(); // out of line: the Bullet members are incomplete here
    // The Bullet constraint between a and b with frames in each body's local space.
    virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) const = 0;
    // The joint frame's second axis (the first is the main axis).
    virtual Vector3 SecondaryAxis() const;
    // Settings changed: rebuild the constraint on the next step.
    void Changed();

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor{0, 0, 0};
    Vector3 _axis{1, 0, 0};
    bool _enableCollision = false;

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world = nullptr;
    std::unique_ptr<btTypedConstraint> _constraint;
    // Frames in each body's space, fixed the first time the joint connects after it is enabled.
    bool _hasFrames = false;
    Vector3 _frameAPosition{0, 0, 0};
    Quaternion _frameARotation{1, 0, 0, 0};
    Vector3 _frameBPosition{0, 0, 0};
    Quaternion _frameBRotation{1, 0, 0, 0};
};

} // namespace Platform
