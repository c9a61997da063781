/*
 * Builds small scenes, advances the world by fixed steps and compares positions, velocities and
 * contact events with values worked out by hand. Bodies are driven by forces, by set velocities or
 * by moving their transforms, and results are read back through the same body and transform.
 * Tolerances leave room for stepwise integration; a step lasts 0.02 s, so 50 steps make one
 * second. Contact tests add a Recorder component, which collects the events for comparison.
 */
#include "tests/physics/PhysicsFixture.h"

#include <cmath>

using namespace Platform;
using namespace Testing;

namespace {

class BodyTest : public PhysicsTest {
protected:
    // A 1 kg cube floating without gravity at the origin.
    Rigidbody& FreeCube(float mass = 1) {
        GameObject& cube = Place("Cube", {0, 0, 0});
        AddBox(cube, {1, 1, 1});
        Rigidbody& body = AddBody(cube, false, mass);
        // Without gravity, whatever motion a test measures comes from its own pushes or from
        // contacts.
        body.SetUseGravity(false);
        return body;
    }
};

TEST_F(BodyTest, DynamicBodyFallsAndWritesItsTransform) {
    GameObject& ball = Place("Ball", {0, 10, 0});
    AddSphere(ball, 0.5f);
    AddBody(ball);
    EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
    Steps(50); // one second
    // The exact fall is 4.905 m, giving y = 5.095. Stepping at 0.02 s can be off by about 9.81 *
    // 0.02 / 2 = 0.098 m, hence the wide tolerance.
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(ball.GetComponent<Rigidbody>()->GetVelocity().y, -9.81f, 0.05f);
}

TEST_F(BodyTest, ForceModesChangeTheVelocityAsDocumented) {
    const float step = Time::FixedDeltaTime();
    // Force and Impulse divide by the mass; Force and Acceleration scale with the step. For a 0.02
    // s step the expected speeds are 0.04, 0.08, 2 and 4 m/s.
    const struct {
        ForceMode mode;
        float expected; // velocity after one step for a push of 4 on a 2 kg body
    } cases[] = {
        {ForceMode::Force, 4.0f / 2 * step},
        {ForceMode::Acceleration, 4.0f * step},
        {ForceMode::Impulse, 4.0f / 2},
        {ForceMode::VelocityChange, 4.0f},
    };
    Rigidbody& body = FreeCube(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The body is reused, so its speed is cleared or each case would add to the one before.
        body.SetVelocity({0, 0, 0});
        body.AddForce({4, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body.GetVelocity().x, c.expected, 1e-4f);
    }
}

TEST_F(BodyTest, ForceOffTheCentreTurnsTheBody) {
    Rigidbody& body = FreeCube();
    // A push through the centre gives no spin but leaves the body rising at 1 m/s, which counts in
    // the second half.
    body.AddForceAtPosition({0, 1, 0}, {0, 0, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(glm::length(body.GetAngularVelocity()), 0, 1e-5f);

    // The 0.5 m arm gives an angular impulse of 0.5; a uniform 1 kg unit cube has an inertia of
    // 1/6, so the spin is about 3 rad/s.
    body.AddForceAtPosition({0, 1, 0}, {0.5f, 0, 0}, ForceMode::Impulse);
    Steps(1);
    // Lifting the +x side turns the body around +z (torque = r x F), and it still rises.
    EXPECT_GT(body.GetAngularVelocity().z, 0.5f);
    EXPECT_NEAR(body.GetAngularVelocity().x, 0, 1e-5f);
    // Both impulses of 1 on 1 kg add up, wherever they were applied: 1 + 1 = 2 m/s.
    EXPECT_NEAR(body.GetVelocity().y, 2.0f, 1e-4f);
    Steps(10);
    // Checks that the spin reached the transform, not just the velocity: the right axis starts
    // level and must gain a vertical part. Its sign does not matter here.
    EXPECT_GT(std::abs(glm::dot(body.GetTransform().Right(), Vector3(0, 1, 0))), 0.05f);
}

TEST_F(BodyTest, FrozenAxesDoNotMove) {
    Rigidbody& body = FreeCube();
    body.SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    // X and Y are pushed equally, so y moving while x stays shows that just the frozen axis is
    // held. At 3 m/s, five steps give about 0.3 m.
    body.AddForceAtPosition({3, 3, 0}, {0.5f, 0.5f, 0}, ForceMode::Impulse);
    Steps(5);
    EXPECT_NEAR(body.GetTransform().GetPosition().x, 0, 1e-5f);
    EXPECT_GT(body.GetTransform().GetPosition().y, 0.1f);
    EXPECT_NEAR(glm::length(body.GetAngularVelocity()), 0, 1e-5f);
}

TEST_F(BodyTest, DragSlowsTheBody) {
    Rigidbody& body = FreeCube();
    body.SetDrag(1);
    body.SetVelocity({1, 0, 0});
    Steps(50);
    // A drag of 1 for one second leaves e^-1, about 0.368; applied in 50 steps it is 0.98^50,
    // about 0.364, which the tolerance allows.
    EXPECT_NEAR(body.GetVelocity().x, std::exp(-1.0f), 0.01f);
}

TEST_F(BodyTest, TeleportedBodyContinuesFromItsNewPlace) {
    Rigidbody& body = FreeCube();
    body.SetVelocity({1, 0, 0});
    Steps(5);
    // The body must take the written position as its new start and keep its velocity. If it
    // ignored the write, the next step would end at x = 0.12 and y = 0 instead of x = 0.02 and y =
    // 5.
    body.GetTransform().SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_NEAR(body.GetTransform().GetPosition().y, 5, 1e-4f);
    EXPECT_NEAR(body.GetTransform().GetPosition().x, Time::FixedDeltaTime(), 1e-4f);
}

TEST_F(BodyTest, RestingBodySleepsAndWakesWhenPushed) {
    Floor();
    // A 1 m cube centred at 0.5 starts exactly on the floor, so it can settle without a drop.
    GameObject& crate = Place("Crate", {0, 0.5f, 0});
    AddBox(crate, {1, 1, 1});
    Rigidbody& body = AddBody(crate);
    StepSeconds(4);
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    // Read before any step, so the push itself has to wake the body.
    EXPECT_FALSE(body.IsSleeping());
    Steps(5);
    EXPECT_GT(crate.GetTransform().GetPosition().y, 0.6f);
}

TEST_F(BodyTest, KinematicBodyPushesDynamicOnes) {
    GameObject& pusher = Place("Pusher", {0, 0, -2});
    AddBox(pusher, {1, 1, 1});
    AddBody(pusher, true);
    Rigidbody& ball = FreeCube();
    for (int i = 0; i < 50; ++i) {
        // Moves a little before each step rather than in one jump, so the pusher meets the cube
        // and carries it. Over 50 steps it goes from z = -2 to z = 0, which leaves its front face
        // at 0.5.
        pusher.GetTransform().Translate({0, 0, 0.04f}); // 2 m/s
        Steps(1);
    }
    EXPECT_GT(ball.GetTransform().GetPosition().z, 0.5f);
    EXPECT_GT(ball.GetVelocity().z, 1.0f);
}

TEST_F(BodyTest, ContactImpulseMatchesTheMomentumStopped) {
    Floor();
    GameObject& ball = Place("Ball", {0, 1.5f, 0});
    AddSphere(ball, 0.5f);
    Rigidbody& body = AddBody(ball, false, 3);
    auto* events = ball.AddComponent<Recorder>();
    auto* floorEvents = GetWorld().Find("Floor")->AddComponent<Recorder>();
    float speedBefore = 0;
    // Going one step at a time keeps in speedBefore the speed just before the step that made
    // contact. The step count ends the loop if the ball never lands.
    while (events->collisions.empty() && Physics().StepCount() < 200) {
        speedBefore = -body.GetVelocity().y;
        Steps(1);
    }
    ASSERT_EQ(events->collisions.size(), 1u);
    const Collision& hit = events->collisions[0];
    EXPECT_EQ(hit.collider->GetName(), "Floor");
    EXPECT_EQ(hit.tag, "Untagged");
    EXPECT_FALSE(hit.contacts.empty());
    // No bounce: the floor takes the ball's momentum, pushing it up.
    EXPECT_GT(hit.impulse.y, 0.0f);
    // The ball drops 1 m, reaching about 4.4 m/s, so 3 kg should give roughly 13 Ns. The 25%
    // margin covers the gravity and solver effects of the landing step.
    EXPECT_NEAR(hit.impulse.y, 3 * speedBefore, 0.25f * 3 * speedBefore);
    EXPECT_GT(hit.contacts[0].normal.y, 0.9f);
    // The floor hears the same contact, its impulse the other way.
    ASSERT_EQ(floorEvents->collisions.size(), 1u);
    EXPECT_NEAR(floorEvents->collisions[0].impulse.y, -hit.impulse.y, 1e-4f);
    EXPECT_EQ(floorEvents->collisions[0].collider->GetName(), "Ball");
}

TEST_F(BodyTest, ChildColliderJoinsItsParentsBody) {
    GameObject& root = Place("Root", {0, 5, 0});
    Rigidbody& body = AddBody(root);
    // The part has a collider but no body of its own, so it must attach to the one on its parent.
    AddBox(Place("Part", {1, 5, 0}, &root.GetTransform()), {0.5f, 0.5f, 0.5f});
    ASSERT_EQ(body.Colliders().size(), 1u);
    Floor();
    // The part's underside falls 4.75 m in about one second; the rest of the time lets the body
    // tip and settle. A 0.5 m box lying flat has its centre at 0.25.
    StepSeconds(3);
    // The part, one metre to the side, lands on the floor and the body tips over onto it.
    EXPECT_NEAR(GetWorld().Find("Part")->GetTransform().GetPosition().y, 0.25f, 0.05f);

    body.SetEnabled(false); // without its body the part stays behind as a static collider
    EXPECT_EQ(GetWorld().Find("Part")->GetComponent<BoxCollider>()->GetAttachedRigidbody(), nullptr);
}

} // namespace

namespace {

TEST_F(BodyTest, BodyWithoutCollidersFallsAndTakesOneLater) {
    Floor();
    GameObject& probe = Place("Probe", {0, 2, 0});
    Rigidbody& body = AddBody(probe);
    Steps(10);
    EXPECT_LT(probe.GetTransform().GetPosition().y, 2.0f);
    EXPECT_TRUE(body.Colliders().empty());
    // Added after the body already exists and is falling; it has to join that body, or the probe
    // would drop through the floor.
    AddSphere(probe, 0.25f);
    StepSeconds(2);
    EXPECT_NEAR(probe.GetTransform().GetPosition().y, 0.25f, 0.02f); // resting on the floor
}

TEST_F(BodyTest, BecomingATriggerWhileTouchingEndsTheContactAndEntersTheTrigger) {
    Floor();
    GameObject& crate = Place("Crate", {0, 0.5f, 0});
    BoxCollider& box = AddBox(crate, {1, 1, 1});
    AddBody(crate);
    auto* events = crate.AddComponent<Recorder>();
    Steps(5);
    box.SetIsTrigger(true);
    Steps(1);
    // The order is part of the check: the solid contact begins, then it ends, and after that the
    // overlap is reported as a trigger entry.
    EXPECT_EQ(events->events, (std::vector<std::string>{"hit Floor", "part Floor", "enter Floor"}));
}

} // namespace
