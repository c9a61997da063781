#pragma once

#include "platform/physics/Joint.h"

namespace Platform {

// Turns only around the axis; with limits, between the lower and upper angle (degrees) from the
// pose the bodies had when the joint came into the simulation.
class HingeJoint : public Joint {
public:
    static void Describe(Fields<HingeJoint>& f);
    static void Validate(HingeJoint& joint, LoadContext& ctx) { Joint::Validate(joint, ctx); }

    bool GetUseLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    float GetLowerLimit() const { return _lowerLimit; }
    float GetUpperLimit() const { return _upperLimit; }
    void SetLimits(float lowerDegrees, float upperDegrees);

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                        const btTransform& frameA,
                                                        const btTransform& frameB) const override;

    bool _useLimits = true;
    float _lowerLimit = -45;
    float _upperLimit = 45;
};

} // namespace Platform
