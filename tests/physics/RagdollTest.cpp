/*
 * Builds a jointed figure of ten capsule bones and checks that it settles in one piece after a
 * fall, and that its joints let go and reconnect as their bodies leave and return. AddBone makes a
 * bone and appends it to the shared list; Connect then puts the joint on the child and stores the
 * anchor in the space of both bones. That pair of anchors is what later shows whether a joint has
 * drifted apart. Connecting must happen in the rest pose, before any step moves the bones.
 */
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "tests/physics/PhysicsFixture.h"

#include <cmath>

using namespace Platform;
using namespace Testing;

namespace {

class RagdollTest : public PhysicsTest {
protected:
    // Holds plain pointers and owns nothing. The joint stays null for the pelvis, the root of the
    // figure, so loops over the bones must test it.
    struct Bone {
        GameObject* object;
        Rigidbody* body;
        Joint* joint;
        Vector3 anchor;         // the joint's anchor on this bone
        Vector3 anchorInParent; // the same point, in the connected bone's space at rest
    };

    // The returned reference points into the vector and lasts only until it reallocates; the
    // caller must have reserved room for all the bones it holds on to.
    Bone& AddBone(const std::string& name, const Vector3& at, Bone* parent, float radius, float height,
                  CapsuleDirection direction, float mass) {
        GameObject& object = Place(name, at, parent ? &parent->object->GetTransform() : nullptr);
        auto* capsule = object.AddComponent<CapsuleCollider>();
        capsule->SetRadius(radius);
        capsule->SetHeight(height);
        capsule->SetDirection(direction);
        Rigidbody& body = AddBody(object, false, mass);
        body.SetAngularDrag(0.5f);
        bones.push_back({&object, &body, nullptr, {}, {}});
        return bones.back();
    }
    // The child already has its Rigidbody from AddBone, which a joint needs on its own object. The
    // anchor is given in the child's space.
    template <class J> J& Connect(Bone& child, Bone& parent, const Vector3& anchor, const Vector3& axis) {
        auto* joint = child.object->AddComponent<J>();
        joint->SetConnectedBody(parent.body);
        joint->SetAnchor(anchor);
        joint->SetAxis(axis);
        child.joint = joint;
        child.anchor = anchor;
        // Goes from the child's space to the world and on to the parent's. For the chest, -0.2
        // below a centre at 1.4 is 1.2 in the world, which is 0.2 above the pelvis at 1.0; the
        // lift cancels out.
        child.anchorInParent = parent.object->GetTransform().InverseTransformPoint(
            child.object->GetTransform().TransformPoint(anchor));
        return *joint;
    }
    void BuildFigure(float lift) {
        // Two bones for the trunk and four for each side make 10. Without this, a later push_back
        // could move the elements while references such as pelvis and chest are still in use.
        bones.reserve(10);
        Bone& pelvis = AddBone("Pelvis", {0, 1.0f + lift, 0}, nullptr, 0.15f, 0.4f, CapsuleDirection::X, 10);
        Bone& chest = AddBone("Chest", {0, 1.4f + lift, 0}, &pelvis, 0.17f, 0.45f, CapsuleDirection::X, 12);
        Connect<ConeTwistJoint>(chest, pelvis, {0, -0.2f, 0}, {0, -1, 0}).SetLimits(30, 30, 20);
        // The side mirrors x, and each anchor lies where two bones meet. On the right the elbow is
        // at 0.75 - 0.15 = 0.6, which is also the upper arm's end at 0.45 + 0.15; the knee is at
        // 0.2 + 0.225 = 0.425, the thigh's lower end at 0.65 - 0.225.
        for (float side : {-1.0f, 1.0f}) {
            const std::string s = side < 0 ? "L" : "R";
            Bone& upper = AddBone("UpperArm" + s, {side * 0.45f, 1.5f + lift, 0}, &chest, 0.06f, 0.3f,
                                  CapsuleDirection::X, 2);
            Connect<ConeTwistJoint>(upper, chest, {-side * 0.15f, 0, 0}, {-side, 0, 0}).SetLimits(70, 70, 30);
            Bone& fore = AddBone("ForeArm" + s, {side * 0.75f, 1.5f + lift, 0}, &upper, 0.05f, 0.3f,
                                 CapsuleDirection::X, 1.5f);
            Connect<HingeJoint>(fore, upper, {-side * 0.15f, 0, 0}, {0, 1, 0}).SetLimits(0, 120);
            Bone& thigh = AddBone("Thigh" + s, {side * 0.12f, 0.65f + lift, 0}, &pelvis, 0.08f, 0.45f,
                                  CapsuleDirection::Y, 5);
            Connect<ConeTwistJoint>(thigh, pelvis, {0, 0.225f, 0}, {0, 1, 0}).SetLimits(60, 30, 15);
            Bone& shin = AddBone("Shin" + s, {side * 0.12f, 0.2f + lift, 0}, &thigh, 0.07f, 0.45f,
                                 CapsuleDirection::Y, 3);
            Connect<HingeJoint>(shin, thigh, {0, 0.225f, 0}, {1, 0, 0}).SetLimits(-120, 0);
        }
    }

    // Pelvis, chest, then upper arm, forearm, thigh and shin for the left side and again for the
    // right. Tests pick bones by these positions, so the build order matters.
    std::vector<Bone> bones;
};

TEST_F(RagdollTest, FallsOntoTheFloorAndComesToRestInOnePiece) {
    Floor();
    BuildFigure(1.5f);
    ASSERT_EQ(bones.size(), 10u);
    // Pushing the chest 0.2 above its centre gives it spin as well as speed, so the figure does
    // not simply drop straight down.
    bones[1].body->AddForceAtPosition(
        {40, 0, 30}, bones[1].object->GetTransform().GetPosition() + Vector3(0, 0.2f, 0), ForceMode::Impulse);
    Steps(1);
    for (const Bone& bone : bones) {
        if (bone.joint) {
            EXPECT_TRUE(bone.joint->IsConnected()) << bone.object->GetName();
        }
    }
    StepSeconds(8);

    for (const Bone& bone : bones) {
        SCOPED_TRACE(bone.object->GetName());
        const Vector3 p = bone.object->GetTransform().GetPosition();
        // Comparisons with NaN are false, so the checks below would fail one after another;
        // stopping here leaves a single clear cause.
        ASSERT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
        EXPECT_GT(p.y, 0.0f); // on the floor, not through it
        EXPECT_LT(p.y, 0.6f); // and lying down
        EXPECT_LT(glm::length(bone.body->GetVelocity()), 0.05f);
        EXPECT_LT(glm::length(bone.body->GetAngularVelocity()), 0.2f);
        if (!bone.joint) continue;
        // The joint holds: both bones still agree where the anchor is.
        const Vector3 onBone = bone.object->GetTransform().TransformPoint(bone.anchor);
        const Vector3 onParent =
            bone.joint->GetConnectedBody()->GetTransform().TransformPoint(bone.anchorInParent);
        // Allows 3 cm between the two views of the anchor, as the solver holds joints only
        // approximately.
        EXPECT_LT(glm::distance(onBone, onParent), 0.03f);
    }
}

TEST_F(RagdollTest, JointWaitsForBothBodiesAndLetsGoWhenOneLeaves) {
    BuildFigure(0);
    Bone& shin = bones.back();
    // Each side ends with its thigh and then its shin, so the last two bones are joined to each
    // other.
    Bone& thigh = bones[bones.size() - 2];
    thigh.object->SetActive(false); // the shin is its child: both leave
    Steps(1);
    EXPECT_FALSE(shin.joint->IsConnected());
    thigh.object->SetActive(true);
    Steps(1);
    EXPECT_TRUE(shin.joint->IsConnected());
    // No step follows: the joint must let go as soon as the body is disabled, while reconnecting
    // above was checked after a step.
    thigh.body->SetEnabled(false);
    EXPECT_FALSE(shin.joint->IsConnected());
}

} // namespace
