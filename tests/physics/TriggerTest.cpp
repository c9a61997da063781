/*
 * Checks when trigger overlaps are reported and to whom, mostly with a static zone at the origin
 * and a small kinematic ball. Each test arranges the objects, runs a number of physics steps and
 * compares the strings the recorders gathered. The first step that finds an overlap reports an
 * enter and later ones a stay, so n steps of contact give one enter and n - 1 stays. The recorder
 * pointers are set by the helpers, which must therefore run before a test reads them.
 */
#include "tests/physics/PhysicsFixture.h"

using namespace Platform;
using namespace Testing;

namespace {

class TriggerTest : public PhysicsTest {
protected:
    // A static trigger zone 2 m wide at the origin, with a recorder.
    GameObject& Zone() {
        GameObject& zone = Place("Zone", {0, 0, 0});
        AddBox(zone, {2, 2, 2}, true);
        zoneEvents = zone.AddComponent<Recorder>();
        return zone;
    }
    // A kinematic ball that code moves through the world by its transform.
    GameObject& Mover(const Vector3& at) {
        GameObject& mover = Place("Mover", at);
        AddSphere(mover, 0.25f);
        AddBody(mover, true);
        moverEvents = mover.AddComponent<Recorder>();
        return mover;
    }

    // Both are null until Zone() or Mover() runs, and point at a component of that object, so they
    // must not be read once it is destroyed.
    Recorder* zoneEvents = nullptr;
    Recorder* moverEvents = nullptr;
};

TEST_F(TriggerTest, KinematicBodyMovedByItsTransformEntersStaysAndLeaves) {
    Zone();
    GameObject& mover = Mover({0, 0, -5});
    // The zone spans z -1 to 1 and the ball, of radius 0.25, waits at -5, so nothing is heard yet.
    Steps(2);
    EXPECT_TRUE(zoneEvents->events.empty());

    mover.GetTransform().SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_EQ(zoneEvents->events, (std::vector<std::string>{"enter Mover", "stay Mover", "stay Mover"}));
    // The other side hears it too, naming the trigger.
    EXPECT_EQ(moverEvents->events, (std::vector<std::string>{"enter Zone", "stay Zone", "stay Zone"}));

    mover.GetTransform().SetPosition({0, 0, 5});
    Steps(3);
    // The whole log is counted, first visit included: still a single enter, and no stay after the
    // exit.
    EXPECT_EQ(zoneEvents->Count("exit Mover"), 1);
    EXPECT_EQ(zoneEvents->Count("enter Mover"), 1);
    EXPECT_EQ(zoneEvents->events.back(), "exit Mover");
}

TEST_F(TriggerTest, StayIsRaisedOnEveryPhysicsStepNotEveryFrame) {
    Zone();
    Mover({0, 0, 0});
    // Counted as a difference, so steps taken before this point do not matter.
    const long before = Physics().StepCount();
    StepSeconds(1); // 60 frames, 50 steps of 0.02 s
    const long steps = Physics().StepCount() - before;
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(zoneEvents->Count("enter Mover"), 1);
    // The step that raises the enter raises no stay, so 50 steps give 49.
    EXPECT_EQ(zoneEvents->Count("stay Mover"), steps - 1);
}

TEST_F(TriggerTest, SlowMotionShortensTheStep) {
    Zone();
    Mover({0, 0, 0});
    // One second now holds 1 / 0.01 = 100 steps in place of 50.
    Time::SetFixedDeltaTime(0.01f);
    const long before = Physics().StepCount();
    StepSeconds(1);
    EXPECT_EQ(Physics().StepCount() - before, 100);
}

TEST_F(TriggerTest, ColliderInsideWhenTheTriggerIsSwitchedOnEntersOnce) {
    GameObject& zone = Zone();
    zone.SetActive(false);
    Mover({0, 0, 0});
    Steps(2);
    EXPECT_TRUE(moverEvents->events.empty());

    // Four steps give one enter and three stays, just as if the ball had only now arrived.
    zone.SetActive(true);
    Steps(4);
    EXPECT_EQ(zoneEvents->Count("enter Mover"), 1);
    EXPECT_EQ(zoneEvents->Count("stay Mover"), 3);
    EXPECT_EQ(zoneEvents->events.front(), "enter Mover");
}

TEST_F(TriggerTest, SwitchingTheTriggerOffEndsTheOverlapForTheOtherSide) {
    GameObject& zone = Zone();
    Mover({0, 0, 0});
    Steps(2);
    zone.SetActive(false);
    Steps(2);
    EXPECT_EQ(moverEvents->Count("exit Zone"), 1);
    EXPECT_EQ(zoneEvents->Count("exit Mover"), 0); // an inactive object hears nothing
}

// Unlike switching off, destruction raises no exit on the side that remains, so a handler cannot
// rely on each enter being matched by an exit. The last thing heard is the stay from the second
// step.
TEST_F(TriggerTest, DestroyedColliderLeavesWithoutNotice) {
    Zone();
    GameObject& mover = Mover({0, 0, 0});
    Steps(2);
    GetWorld().DestroyImmediate(mover);
    Steps(2);
    EXPECT_EQ(zoneEvents->Count("exit Mover"), 0);
    EXPECT_EQ(zoneEvents->events.back(), "stay Mover");
}

// The wall lies inside the zone, but neither has a Rigidbody. The ball in the other tests has one,
// and that is enough for its pair with the zone to be reported.
TEST_F(TriggerTest, TwoStaticCollidersNeverMeet) {
    Zone();
    GameObject& wall = Place("Wall", {0, 0, 0});
    AddBox(wall, {1, 1, 1});
    Steps(3);
    EXPECT_TRUE(zoneEvents->events.empty());
}

TEST_F(TriggerTest, IgnoredLayersDoNotMeet) {
    GameObject& zone = Zone();
    zone.SetLayer(4);
    GameObject& mover = Mover({0, 0, 0});
    mover.SetLayer(3);
    Physics::IgnoreLayerCollision(3, 4);
    Steps(2);
    EXPECT_TRUE(zoneEvents->events.empty());

    // Lifting the rule while the two already overlap brings the enter that was held back. It also
    // restores the static layer matrix for later tests.
    Physics::IgnoreLayerCollision(3, 4, false);
    Steps(2);
    EXPECT_EQ(zoneEvents->Count("enter Mover"), 1);
}

// Only the hand has a collider and only the root has a body. The hand is carried into the zone by
// its parent, and the notice goes to the collider's own object and to the object of the body it
// belongs to.
TEST_F(TriggerTest, TriggerOnABodysChildReportsToTheChildAndTheBody) {
    Zone();
    GameObject& root = Place("Fighter", {0, 0, -5});
    AddBody(root, true);
    auto* rootEvents = root.AddComponent<Recorder>();
    GameObject& hand = Place("Hand", {0, 0, -5}, &root.GetTransform());
    AddSphere(hand, 0.2f, true);
    auto* handEvents = hand.AddComponent<Recorder>();
    root.GetTransform().SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_EQ(handEvents->Count("enter Zone"), 1);
    EXPECT_EQ(rootEvents->Count("enter Zone"), 1);
}

// The near side of the target is at 1.5 - 0.25 = 1.25. Neither the first radius of 0.5 nor half
// the height, 1, reaches it; a radius of 1.5 does.
TEST_F(TriggerTest, RadiusChangedAtRunTimeReachesFurther) {
    GameObject& reach = Place("Reach", {0, 0, 0});
    auto& capsule = *reach.AddComponent<CapsuleCollider>();
    capsule.SetIsTrigger(true);
    capsule.SetRadius(0.5f);
    capsule.SetHeight(2);
    AddBody(reach, true);
    auto* events = reach.AddComponent<Recorder>();
    GameObject& target = Place("Target", {0, 0, 1.5f});
    AddSphere(target, 0.25f);
    AddBody(target, true);
    Steps(2);
    EXPECT_TRUE(events->events.empty());

    capsule.SetRadius(1.5f);
    Steps(2);
    EXPECT_EQ(events->Count("enter Target"), 1);
    EXPECT_EQ(events->Count("stay Target"), 1); // the resize did not restart the overlap
}

} // namespace
