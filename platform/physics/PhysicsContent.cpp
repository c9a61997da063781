// Designer fields, content checks and registration of the physics types.
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypesRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace Platform {

namespace {
// The scope has to be alive when Fail runs, so that the error is raised with the field in the
// context; keep the two in this order.
void FailField(LoadContext& ctx, const char* field, const std::string& message) {
    FieldScope scope(ctx, field);
    ctx.Fail(message);
}

// Zero passes; only values below it are refused.
void RequireNotNegative(LoadContext& ctx, const char* field, float value) {
    if (value < 0) FailField(ctx, field, "must not be negative");
}
} // namespace

// The box, sphere and capsule pull these fields in through Inherit<Collider>, so a field added
// here reaches all three. Each string is the name the field is described under, kept separately
// from the member pointer, so renaming the member does not rename the field.
void Collider::Describe(Fields<Collider>& f) {
    f.Add("_isTrigger", &Collider::_isTrigger).Add("_center", &Collider::_center);
}

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    f.Inherit<Collider>("Collider").Add("_size", &BoxCollider::_size);
}

// Tests the three axes by hand because RequireNotNegative takes a single float. Any negative axis
// is reported against _size as a whole, and a flat box with a zero axis is accepted.
void BoxCollider::Validate(BoxCollider& box, LoadContext& ctx) {
    if (box._size.x < 0 || box._size.y < 0 || box._size.z < 0)
        FailField(ctx, "_size", "must not be negative");
}

void SphereCollider::Describe(Fields<SphereCollider>& f) {
    f.Inherit<Collider>("Collider").Add("_radius", &SphereCollider::_radius);
}

void SphereCollider::Validate(SphereCollider& sphere, LoadContext& ctx) {
    RequireNotNegative(ctx, "_radius", sphere._radius);
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
    f.Inherit<Collider>("Collider")
        .Add("_radius", &CapsuleCollider::_radius)
        .Add("_height", &CapsuleCollider::_height)
        .Add("_direction", &CapsuleCollider::_direction);
}

// Radius and height are checked independently; no relation between the two is enforced here.
void CapsuleCollider::Validate(CapsuleCollider& capsule, LoadContext& ctx) {
    RequireNotNegative(ctx, "_radius", capsule._radius);
    RequireNotNegative(ctx, "_height", capsule._height);
}

void Rigidbody::Describe(Fields<Rigidbody>& f) {
    f.Add("_mass", &Rigidbody::_mass)
        .Add("_drag", &Rigidbody::_drag)
        .Add("_angularDrag", &Rigidbody::_angularDrag)
        .Add("_useGravity", &Rigidbody::_useGravity)
        .Add("_isKinematic", &Rigidbody::_isKinematic)
        .Add("_constraints", &Rigidbody::_constraints);
}

void Rigidbody::Validate(Rigidbody& body, LoadContext& ctx) {
    // Written as a negated comparison so that NaN fails as well: NaN > 0 is false, just as it is
    // for zero and negative masses. A plain _mass <= 0 would let NaN through.
    if (!(body._mass > 0)) FailField(ctx, "_mass", "must be above zero");
    RequireNotNegative(ctx, "_drag", body._drag);
    RequireNotNegative(ctx, "_angularDrag", body._angularDrag);
}

void Joint::Describe(Fields<Joint>& f) {
    f.Add("_connectedBody", &Joint::_connectedBody)
        .Add("_anchor", &Joint::_anchor)
        .Add("_axis", &Joint::_axis)
        .Add("_enableCollision", &Joint::_enableCollision);
}

// A joint links the Rigidbody on its own object to _connectedBody, so both must exist and differ.
// The sibling body is looked up through the GameObject, which means it must already have been
// added when this runs, whatever the order of components in the content.
void Joint::Validate(Joint& joint, LoadContext& ctx) {
    if (!joint.GetGameObject().GetComponent<Rigidbody>()) {
        // Reported under "type" because none of the joint's own fields is wrong: what is lacking
        // is another component on the object.
        FailField(ctx, "type", "a joint needs a Rigidbody on its own object");
    }
    if (!joint._connectedBody) FailField(ctx, "_connectedBody", "a joint needs the body it connects to");
    if (joint._connectedBody.Get() == joint.GetGameObject().GetComponent<Rigidbody>()) {
        FailField(ctx, "_connectedBody", "a joint cannot connect a body to itself");
    }
}

void HingeJoint::Describe(Fields<HingeJoint>& f) {
    f.Inherit<Joint>("Joint")
        .Add("_useLimits", &HingeJoint::_useLimits)
        .Add("_lowerLimit", &HingeJoint::_lowerLimit)
        .Add("_upperLimit", &HingeJoint::_upperLimit);
}

// The anchor, axis and connected body come from Joint; only the swing and twist settings are added
// here.
void ConeTwistJoint::Describe(Fields<ConeTwistJoint>& f) {
    f.Inherit<Joint>("Joint")
        .Add("_swingAxis", &ConeTwistJoint::_swingAxis)
        .Add("_swingSpan1", &ConeTwistJoint::_swingSpan1)
        .Add("_swingSpan2", &ConeTwistJoint::_swingSpan2)
        .Add("_twistSpan", &ConeTwistJoint::_twistSpan);
}

// Takes a different parameter type from Joint::Validate, so it hides that function and does not
// override it. The explicit base call is what keeps the two-body checks for this joint.
void ConeTwistJoint::Validate(ConeTwistJoint& joint, LoadContext& ctx) {
    Joint::Validate(joint, ctx);
    RequireNotNegative(ctx, "_swingSpan1", joint._swingSpan1);
    RequireNotNegative(ctx, "_swingSpan2", joint._swingSpan2);
    RequireNotNegative(ctx, "_twistSpan", joint._twistSpan);
}

// Makes the concrete components and the enums known to the global registry by name. Collider and
// Joint are not registered, as they serve here only as bases whose fields are inherited.
void RegisterPhysicsTypes() {
    TypeRegistry& types = TypeRegistry::Global();
    types.RegisterComponent<BoxCollider>("BoxCollider");
    types.RegisterComponent<SphereCollider>("SphereCollider");
    types.RegisterComponent<CapsuleCollider>("CapsuleCollider");
    types.RegisterComponent<Rigidbody>("Rigidbody");
    types.RegisterComponent<HingeJoint>("HingeJoint");
    types.RegisterComponent<ConeTwistJoint>("ConeTwistJoint");
    types.RegisterEnum<CapsuleDirection>({{"X", 0}, {"Y", 1}, {"Z", 2}});
    // The values are not consecutive, since Acceleration is 5, so an entry's place in the list
    // cannot stand in for its number.
    types.RegisterEnum<ForceMode>({{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 5}});
    types.RegisterEnum<QueryTriggerInteraction>({{"UseGlobal", 0}, {"Ignore", 1}, {"Collide", 2}});
    // The single-axis entries are separate bits that can be combined, and the group entries are
    // their sums: 2 + 4 + 8 = 14 for position, 16 + 32 + 64 = 112 for rotation, and 14 + 112 = 126
    // for all. Changing an axis bit means changing its groups too.
    types.RegisterEnum<RigidbodyConstraints>({{"None", 0},
                                              {"FreezePositionX", 2},
                                              {"FreezePositionY", 4},
                                              {"FreezePositionZ", 8},
                                              {"FreezeRotationX", 16},
                                              {"FreezeRotationY", 32},
                                              {"FreezeRotationZ", 64},
                                              {"FreezePosition", 14},
                                              {"FreezeRotation", 112},
                                              {"FreezeAll", 126}});
    // A repeated call registers the types again but adds the start-up hook once, so the settings
    // are not reset and loaded twice. The lambda captures nothing and asks for the project JSON
    // when the hook runs, so the project settings need to be ready by then, not at registration.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    // A broken physics section fails at start-up, before any scene is built.
    StartupHooks::Add([] { Physics::LoadSettings(ProjectSettings::Json()); });
}

} // namespace Platform
