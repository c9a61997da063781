/*
 * Checks the flight of a fighter thrown backward by a hit: its speed, the wall that ends it, and
 * the time limit that ends it without one. No punch is thrown. The tests set the animator's
 * parameters themselves, and the FlyToWallLoop behaviour taken from that animator reports the
 * speed and the collision. The fixture sets up the bounds and steps a frame before it fetches the
 * loop.
 */
#include "combat/flytowall/FlyToWallLoop.h"
#include "combat/flytowall/FlyToWallValuesOverrider.h"
#include "fighters/MotionSolver.h"
#include "fighters/bounds/PlayerMovementBounds.h"
#include "platform/animation/Animator.h"
#include "tests/combat/CombatTest.h"

using namespace Platform;
using namespace Brakka;

namespace {

// A test fighter facing +z inside a box from z = -2 to z = 5; a hit sends it flying backward.
class FlightTest : public Testing::CombatTest {
protected:
    FlightTest()
        : fighter(Spawn("Fighter")), animator(Get<Animator>(fighter)), solver(Get<MotionSolver>(fighter)) {
        GameObject& box = CreateObject("Box");
        GameObject& low = CreateObject("Low", &box.GetTransform());
        GameObject& high = CreateObject("High", &box.GetTransform());
        low.GetTransform().SetPosition({0, 0, -2});
        high.GetTransform().SetPosition({0, 0, 5});
        auto* bounds = box.AddComponent<PlayerStageBounds>();
        bounds->_cornerBottomLeft = &low;
        bounds->_cornerUpperRight = &high;
        auto& bounder = Get<PlayerMovementBounds>(fighter);
        bounder.SetBounds(bounds);
        bounder.SetActive(true);
        StepFrames(1);
        loop = animator.GetBehaviour<FlyToWallLoop>();
        // No screen bounds in this arena: the box is the wall.
        loop->SetBoundedByCamera(false);
    }
    void Hit() {
        // The index is set before the trigger, so that it already holds 3, the value that leads to
        // the flight, when the trigger is acted on.
        animator.SetInteger("DamageIndex", 3);
        animator.SetTrigger("Damage");
        StepFrames(6); // through the short fade into the flight
    }
    float Z() const { return fighter.GetTransform().GetPosition().z; }

    GameObject& fighter;
    Animator& animator;
    MotionSolver& solver;
    FlyToWallLoop* loop = nullptr;
};

TEST_F(FlightTest, FliesBackwardUntilTheWallThenPlaysTheImpact) {
    Hit();
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Flight"));
    EXPECT_FLOAT_EQ(loop->FlyToWallSpeed(), 6) << "the action's speed without an override";
    const float start = Z();
    StepFrames(10);
    // Ten frames at 6 per second cover 1 unit, a little more than the 0.9 asked for.
    EXPECT_LT(Z(), start - 0.9f);
    EXPECT_FALSE(loop->WallCollided());
    // The frame limit makes a flight that misses the wall fail the test instead of hanging it. Two
    // units take about 20 frames, so 60 are plenty.
    for (int frame = 0; frame < 60 && !loop->WallCollided(); ++frame)
        StepFrames(1);
    EXPECT_TRUE(loop->WallCollided());
    // The fighter is held exactly at the low corner, although a frame's step of 0.1 need not end
    // there.
    EXPECT_FLOAT_EQ(Z(), -2);
    // The end of the flight changes the index from 3 to 4, and the animator goes on to the wall
    // hit.
    EXPECT_EQ(animator.GetInteger("DamageIndex"), 4);
    StepFrames(5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("WallHit"));
    EXPECT_FLOAT_EQ(Z(), -2) << "no more pushing after the wall";
    EXPECT_FALSE(solver.BoundedByCamera()) << "leaving the flight leaves camera bounding off";
}

// Bounds that move along with the fighter (the camera's, following it) are never met: the flight
// still ends, as a wall hit, so the level can go on.
TEST_F(FlightTest, AFlightThatMeetsNoWallEndsAfterThreeSeconds) {
    Get<PlayerMovementBounds>(fighter).SetActive(false);
    Hit();
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Flight"));
    // With the six frames of the hit this makes about 2.6 seconds, still under the limit; the next
    // wait brings it to about 3.2.
    StepSeconds(2.5f);
    EXPECT_FALSE(loop->WallCollided());
    StepSeconds(0.6f);
    EXPECT_TRUE(loop->WallCollided());
    const float stopped = Z();
    StepFrames(10);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("WallHit"));
    EXPECT_FLOAT_EQ(Z(), stopped) << "no more pushing after the flight ends";
}

TEST_F(FlightTest, AnOverrideAboveZeroReplacesTheSpeed) {
    struct Case {
        float override;
        float speed;
    };
    const Case cases[] = {{-1, 6}, {0, 6}, {2.5f, 2.5f}};
    for (const Case& c : cases) {
        GameObject& object = CreateObject("Overrider");
        // The object stays inactive while the fields are filled in, so that the overrider has its
        // animator and values when it is switched on and applies them.
        object.SetActive(false);
        auto* overrider = object.AddComponent<FlyToWallValuesOverrider>();
        overrider->_unitAnimator = &animator;
        overrider->_boundedByCamera = true;
        overrider->_flyToWallSpeed = c.override;
        object.SetActive(true);
        EXPECT_TRUE(loop->BoundedByCamera());
        // The overrider has just turned this on. It goes off again because the arena has no screen
        // bounds to stop the flight.
        loop->SetBoundedByCamera(false);
        Hit();
        EXPECT_FLOAT_EQ(loop->FlyToWallSpeed(), c.speed) << c.override;
        // Back to idle, so that the next case's hit begins a new flight and its speed is read
        // afresh.
        animator.Play("IDLE", 0);
        StepFrames(2);
    }
}

} // namespace
