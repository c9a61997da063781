/*
 * Feeds physics content as JSON text to the scene loader or the settings parser, then checks what
 * comes back: values read from live components, or the details carried by a thrown ContentError.
 * Scene tests share a fixture that registers the component types and loads each scene under one
 * fixed path, which the error checks compare against. Settings tests go through
 * Physics::LoadSettings, whose results are static rather than held by the test's world. Joint
 * connection and the body count are read only after a physics step has run on the loaded scene.
 */
#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/ProjectSettings.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsTypesRegistry.h"
#include "tests/physics/PhysicsFixture.h"
#include "utilities/collision_delegates/CollisionDelegateTypes.h"
#include "utilities/collision_delegates/TriggerDelegate.h"

#include <nlohmann/json.hpp>

using namespace Platform;
using namespace Testing;

namespace {

class PhysicsContentTest : public PhysicsTest {
protected:
    // Scene JSON names component types by string, so the physics types and the delegate types are
    // both registered before a test can call Load. gtest builds a new fixture for each test, so
    // these calls run many times in one process.
    PhysicsContentTest() {
        RegisterPhysicsTypes();
        Tovel::CollisionDelegates::RegisterCollisionDelegateTypes();
    }
    Scene& Load(const std::string& json) {
        Scene& scene = GetWorld().CreateScene("Physics", -1);
        // The content comes from the string; the path is what ContentError::File() reports later.
        // Malformed JSON would throw the parser's own exception here, not a ContentError.
        ContentLoader::LoadSceneFromJson(nlohmann::json::parse(json), "scenes/Physics.json", scene,
                                         GetWorld());
        return scene;
    }
};

TEST_F(PhysicsContentTest, BodiesCollidersJointsAndDelegatesAreData) {
    // The joint refers to its body by object name and enumerations are written as strings, so the
    // checks below cover turning text into pointers and enum values as well as plain numbers.
    Load(R"({"objects":[
      {"name":"Zone","layer":"Triggers","components":[
        {"type":"BoxCollider","_isTrigger":true,"_size":[2,2,2]},
        {"type":"TriggerDelegate","mode":"OnEnterAndExit","layerMask":8,
         "tagMask":{"mask":1,"tags":["Player"]}}]},
      {"name":"Hips","position":[0,3,0],"components":[
        {"type":"Rigidbody","_mass":4,"_constraints":"FreezeRotation"},
        {"type":"CapsuleCollider","_radius":0.2,"_height":0.8,"_direction":"X"}],
       "children":[{"name":"Leg","position":[0,-0.5,0],"components":[
        {"type":"Rigidbody","_mass":2},
        {"type":"SphereCollider","_radius":0.2},
        {"type":"HingeJoint","_connectedBody":"Hips","_anchor":[0,0.3,0],"_axis":[1,0,0],
         "_lowerLimit":-10,"_upperLimit":90}]}]}]})");
    GameObject* hips = GetWorld().Find("Hips");
    ASSERT_NE(hips, nullptr);
    auto* body = hips->GetComponent<Rigidbody>();
    EXPECT_EQ(body->GetMass(), 4);
    EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(hips->GetComponent<CapsuleCollider>()->GetDirection(), CapsuleDirection::X);
    EXPECT_EQ(hips->GetComponent<CapsuleCollider>()->GetAttachedRigidbody(), body);
    auto* hinge = GetWorld().Find("Leg")->GetComponent<HingeJoint>();
    // The name "Hips" has become a pointer to the Rigidbody on that object, the same one its
    // capsule is attached to.
    EXPECT_EQ(hinge->GetConnectedBody(), body);
    EXPECT_EQ(hinge->GetUpperLimit(), 90);
    auto* relay = GetWorld().Find("Zone")->GetComponent<Tovel::CollisionDelegates::TriggerDelegate>();
    EXPECT_EQ(relay->Mode(), Tovel::CollisionDelegates::DelegateFireMode::OnEnterAndExit);
    // The mask is a bit set: 8 is 1 << 3, so it holds layer 3 alone.
    EXPECT_EQ(relay->LayerMask(), 8);
    EXPECT_EQ(relay->TagMask().tags, std::vector<std::string>{"Player"});
    EXPECT_TRUE(GetWorld().Find("Zone")->GetComponent<BoxCollider>()->IsTrigger());
    // The checks above read stored data; the two below read simulation state, so a step runs
    // first. The count is 2 for Hips and Leg: Zone has a collider but no Rigidbody and is not
    // counted.
    Steps(1);
    EXPECT_TRUE(hinge->IsConnected());
    EXPECT_EQ(Physics().BodyCount(), 2);
}

// One broken scene and the error it must raise. The object is a path through its parents, as in
// "A/B"; the field is the component's index from 0 plus the key at fault. The message need only
// occur somewhere in what().
struct BadPhysics {
    const char* name;
    const char* json;
    const char* object;
    const char* field;
    const char* message;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BadPhysics.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadPhysics& c, std::ostream* os) {
    *os << c.name;
}

class PhysicsContentErrors : public PhysicsContentTest, public ::testing::WithParamInterface<BadPhysics> {};

// FAIL returns at once when the scene loads without an error. An exception of another type is not
// caught here and gtest reports it as a failure of the case.
TEST_P(PhysicsContentErrors, NameTheFileTheObjectAndTheField) {
    const BadPhysics c = GetParam();
    try {
        Load(c.json);
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "scenes/Physics.json");
        EXPECT_EQ(e.ObjectPath(), c.object) << e.what();
        EXPECT_EQ(e.Field(), c.field) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

// The two joint cases differ in what they blame. A joint with no Rigidbody beside it is reported
// at its "type", since no key of its own is wrong; one that has a Rigidbody but no target is
// reported at the absent "_connectedBody", with index 1 because the Rigidbody is component 0. The
// lambda turns each name into part of the test's name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsContentErrors,
    ::testing::Values(
        BadPhysics{"NegativeRadius",
                   R"({"objects":[{"name":"Ball","components":[{"type":"SphereCollider","_radius":-1}]}]})",
                   "Ball", "components[0]._radius", "must not be negative"},
        BadPhysics{"NegativeCapsuleHeight",
                   R"({"objects":[{"name":"A","children":[{"name":"B","components":[
                      {"type":"CapsuleCollider","_height":-2}]}]}]})",
                   "A/B", "components[0]._height", "must not be negative"},
        BadPhysics{"NegativeSize",
                   R"({"objects":[{"name":"Box","components":[{"type":"BoxCollider","_size":[1,-1,1]}]}]})",
                   "Box", "components[0]._size", "must not be negative"},
        BadPhysics{"JointWithoutItsBody",
                   R"({"objects":[{"name":"Other","components":[{"type":"Rigidbody"}]},
                      {"name":"Arm","components":[{"type":"ConeTwistJoint","_connectedBody":"Other"}]}]})",
                   "Arm", "components[0].type", "needs a Rigidbody on its own object"},
        BadPhysics{
            "JointWithoutConnectedBody",
            R"({"objects":[{"name":"Arm","components":[{"type":"Rigidbody"},{"type":"HingeJoint"}]}]})",
            "Arm", "components[1]._connectedBody", "needs the body it connects to"},
        BadPhysics{"ZeroMass",
                   R"({"objects":[{"name":"Crate","components":[{"type":"Rigidbody","_mass":0}]}]})", "Crate",
                   "components[0]._mass", "must be above zero"},
        BadPhysics{
            "UnknownFireMode",
            R"({"objects":[{"name":"Zone","components":[{"type":"TriggerDelegate","mode":"Sometimes"}]}]})",
            "Zone", "components[0].mode", "unknown enumeration value"}),
    [](const auto& info) { return std::string(info.param.name); });

// A layer pair may be given by names or by numbers. The pair [0,0] makes layer 0 ignore itself,
// while 0 against 3 stays allowed because no entry lists it.
TEST_F(PhysicsContentTest, ProjectPhysicsSectionSetsGravityAndTheMatrix) {
    Physics::LoadSettings(nlohmann::json::parse(R"({"physics":{
        "gravity":[0,-20,0], "queriesHitTriggers":false,
        "ignoreCollisions":[["Fighters","Triggers"],[0,0]]}})"));
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -20, 0));
    EXPECT_FALSE(Physics::QueriesHitTriggers());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 3));
    // The two known names give bits 3 and 4, so 8 | 16 = 24. The unknown "Nope" adds no bit and
    // raises no error, whereas an unknown name in ignoreCollisions is rejected.
    EXPECT_EQ(Physics::GetMask({"Fighters", "Triggers", "Nope"}), (1 << 3) | (1 << 4));
}

// Indices in the field path count from 0, so [0][1] is the second layer of the first pair. A
// misspelt key is an error of its own rather than being skipped.
TEST_F(PhysicsContentTest, BadPhysicsSectionNamesTheField) {
    const struct {
        const char* json;
        const char* field;
        const char* message;
    } cases[] = {
        {R"({"physics":{"ignoreCollisions":[["Fighters","Ghosts"]]}})", "physics.ignoreCollisions[0][1]",
         "unknown layer 'Ghosts'"},
        {R"({"physics":{"gravity":[0,-9.81]}})", "physics.gravity", "expected 3 numbers"},
        {R"({"physics":{"gravityy":[0,-9.81,0]}})", "physics.gravityy", "unknown setting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Physics::LoadSettings(nlohmann::json::parse(c.json));
            // ADD_FAILURE records the failure and carries on, so the remaining cases and the reset
            // after the loop still run; FAIL would leave the test here.
            ADD_FAILURE() << "expected a content error";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.File(), "project.json");
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Settings are static, so whatever a case applied before its error would otherwise reach later
    // tests in the same process.
    Physics::ResetSettings();
}

} // namespace
