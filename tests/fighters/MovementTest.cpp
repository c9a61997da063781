/*
 * Runs a complete fighter, spawned from its template, and checks that MoveTo, the animator, root
 * motion and the motion solver work together. MoveTo turns the fighter and raises the running
 * flag; the animation then moves it through the solver, frame by frame, until the wanted distance
 * is covered and the flag drops. The tests therefore start a run, step the engine for longer than
 * the run needs and read the flag and the position.
 */
#include "fighters/MotionSolver.h"
#include "fighters/RootMotionMovement.h"
#include "fighters/Unit.h"
#include "fighters/bounds/BaseBounds.h"
#include "fighters/bounds/PlayerMovementBounds.h"
#include "platform/animation/Animator.h"
#include "tests/fighters/FighterTest.h"

namespace {

using namespace Brakka;
using Platform::Vector3;

class MovementTest : public Testing::FighterTest {
protected:
    MovementTest() {
        unit = Spawn("Brawler", {0, 0, 0}).GetComponent<Unit>();
        animator = unit->GetGameObject().GetComponent<Platform::Animator>();
        run = unit->RootMotionMovement();
        StepFrames(1);
    }
    float Z() const { return unit->GetTransform().GetPosition().z; }
    // Reads the run's state from the animator, whose flag the movement sets and clears.
    bool Running() const { return animator->GetBool(RootMotionMovement::IsRunning); }

    Unit* unit = nullptr;
    Platform::Animator* animator = nullptr;
    RootMotionMovement* run = nullptr;
};

TEST_F(MovementTest, RootMotionCarriesTheFighterThroughItsSolverUntilTheDistanceIsCovered) {
    EXPECT_EQ(animator->GetFloat(RootMotionMovement::Speed), 2);
    run->SetSpeed(5);
    EXPECT_EQ(animator->GetFloat(RootMotionMovement::Speed), 5);
    run->MoveTo({4, 9, 6}); // only the target's z counts
    EXPECT_TRUE(Running());
    StepSeconds(3);
    EXPECT_FALSE(Running());
    // Stops about the stop distance short, within a frame of running.
    EXPECT_NEAR(Z(), 5, 0.1f);
    EXPECT_EQ(unit->GetTransform().GetPosition().x, 0);
    EXPECT_EQ(unit->GetTransform().GetPosition().y, 0);
    EXPECT_EQ(animator->GetFloat(RootMotionMovement::Speed), 2); // reset after the run
}

TEST_F(MovementTest, ATargetCloserThanTheStopDistanceStillRunsForward) {
    run->MoveTo({0, 0, -0.25f}); // turns left, runs 1 - 0.25 = 0.75 forward
    EXPECT_EQ(unit->MotionSolver()->CurrentLookSide(), MotionSolver::LookSide::Left);
    StepSeconds(2);
    EXPECT_FALSE(Running());
    // The run is measured by its length: the fighter ends about 0.75 from the start, beyond the
    // target at 0.25.
    EXPECT_NEAR(std::abs(Z()), 0.75f, 0.1f);
}

TEST_F(MovementTest, ARunBlockedByABoundKeepsRunningUntilStopped) {
    auto& root = CreateObject("Box");
    auto& left = CreateObject("BottomLeft", &root.GetTransform());
    auto& right = CreateObject("UpperRight", &root.GetTransform());
    left.GetTransform().SetPosition({0, 0, -10});
    right.GetTransform().SetPosition({0, 0, 2});
    auto* box = root.AddComponent<PlayerStageBounds>();
    box->_cornerBottomLeft = &left;
    box->_cornerUpperRight = &right;
    auto* bounds = unit->GetGameObject().GetComponent<PlayerMovementBounds>();
    bounds->SetBounds(box);
    bounds->SetActive(true);
    int collisions = 0;
    unit->MotionSolver()->OnBoundsCollision.Subscribe(this, [&] { ++collisions; });

    // The run would need to cover 8 - 1 = 7, but the bound holds the fighter at 2. The distance is
    // never completed, so the flag stays up, and the steady push against the bound counts as a
    // single contact.
    run->MoveTo({0, 0, 8});
    StepSeconds(4);
    EXPECT_TRUE(Running());
    EXPECT_FLOAT_EQ(Z(), 2);
    EXPECT_EQ(collisions, 1);
    run->StopMovement();
    EXPECT_FALSE(Running());
}

TEST_F(MovementTest, GravityBringsALiftedFighterBackToItsFloor) {
    unit->MotionSolver()->MoveDelta({0, 2, 0});
    StepFrames(1);
    EXPECT_FALSE(unit->MotionSolver()->IsGrounded());
    // A fall from a height of 2 takes about 0.64 s at 9.81 m/s², so two seconds are ample.
    StepSeconds(2);
    EXPECT_TRUE(unit->MotionSolver()->IsGrounded());
    EXPECT_EQ(unit->GetTransform().GetPosition().y, 0);
}

} // namespace
