#pragma once

#include "platform/physics/Joint.h"

namespace Platform {

// A ball joint for limbs: the bodies may swing inside a cone around the axis (two half-angles,
// one per direction across the axis) and twist around the axis by up to the twist half-angle.
class ConeTwistJoint : public Joint {
public:
    static void Describe(Fields<ConeTwistJoint>& f);
    static void Validate(ConeTwistJoint& joint, LoadContext& ctx);

    Vector3 GetSwingAxis() const { return _swingAxis; }
    void SetSwingAxis(const Vector3& axis);
    // Half-angles in degrees.
    void SetLimits(float swingSpan1, float swingSpan2, float twistSpan);
    float GetSwingSpan1() const { return _swingSpan1; }
    float GetSwingSpan2() const { return _swingSpan2; }
    float GetTwistSpan() const { return _twistSpan; }

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) const override;
    Vector3 SecondaryAxis() const override { return _swingAxis; }

    Vector3 _swingAxis{0, 1, 0};
    float _swingSpan1 = 45;
    float _swingSpan2 = 45;
    float _twistSpan = 20;
};

} // namespace Platform
