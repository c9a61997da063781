#include "platform/physics/HingeJoint.h"

#include "platform/physics/BulletMath.h"

namespace Platform {

namespace {
// The joint frame has the axis as x; Bullet's hinge turns around z. Rotate the columns (x, y, z)
// to (y, z, x) so that z is the axis.
btTransform AxisAsZ(const btTransform& frame) {
    const btMatrix3x3& b = frame.getBasis();
    const btVector3 x = b.getColumn(0);
    const btVector3 y = b.getColumn(1);
    const btVector3 z = b.getColumn(2);
    const btMatrix3x3 basis(y.x(), z.x(), x.x(), y.y(), z.y(), x.y(), y.z(), z.z(), x.z());
    return btTransform(basis, frame.getOrigin());
}
} // namespace

void HingeJoint::SetUseLimits(bool use) {
    _useLimits = use;
    Changed();
}

void HingeJoint::SetLimits(float lowerDegrees, float upperDegrees) {
    _lowerLimit = lowerDegrees;
    _upperLimit = upperDegrees;
    Changed();
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA,
                                                                const btTransform& frameB) const {
    auto hinge = std::make_unique<btHingeConstraint>(a, b, AxisAsZ(frameA), AxisAsZ(frameB));
    if (_useLimits) hinge->setLimit(_lowerLimit * Math::Deg2Rad, _upperLimit * Math::Deg2Rad);
    return hinge;
}

} // namespace Platform
