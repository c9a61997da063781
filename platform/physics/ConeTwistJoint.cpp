/*
 * Keeps the swing and twist limits and builds Bullet's cone constraint from them, with each setter
 * asking for a rebuild through Changed.
 */
#include "platform/physics/ConeTwistJoint.h"

#include "platform/physics/BulletMath.h"

#include <algorithm>

namespace Platform {

// CreateConstraint does not read this axis itself; SecondaryAxis supplies it for the joint frame.
void ConeTwistJoint::SetSwingAxis(const Vector3& axis) {
    _swingAxis = axis;
    Changed();
}

void ConeTwistJoint::SetLimits(float swingSpan1, float swingSpan2, float twistSpan) {
    _swingSpan1 = swingSpan1;
    _swingSpan2 = swingSpan2;
    _twistSpan = twistSpan;
    Changed();
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                    const btTransform& frameA,
                                                                    const btTransform& frameB) const {
    // Bullet's cone twists around the frames' x axis, which is the joint's axis.
    auto cone = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
    // The setters store angles unchecked, so they are clamped here: -10 becomes 0, and 270 becomes
    // 180, or pi radians.
    const auto radians = [](float degrees) { return std::clamp(degrees, 0.0f, 180.0f) * Math::Deg2Rad; };
    cone->setLimit(radians(_swingSpan1), radians(_swingSpan2), radians(_twistSpan));
    return cone;
}

} // namespace Platform
