/*
 * Moves a bare fighter object through its solver and checks position, falling speed, bound
 * contacts and yaw. Each Update call stands for one animation frame: it hands root motion to the
 * solver, which adds the queued moves and gravity, applies the bounds, holds the fighter at its
 * floor and continues a turn. The engine itself is not stepped between these calls, so they all
 * use the same frame time. Tests that are not about falling switch gravity off to keep the
 * expected positions exact.
 */
#include "fighters/MotionSolver.h"
#include "fighters/bounds/BoundsCollisionEvent.h"
#include "fighters/bounds/PlayerMovementBounds.h"
#include "tests/support/EngineTest.h"

#include <cmath>

namespace {

using Brakka::MotionSolver;
using Platform::Vector3;

class MotionSolverTest : public Testing::EngineTest {
protected:
    MotionSolverTest() {
        auto& object = CreateObject("Fighter");
        // Set before the solver is added, because the starting point acts as its anchor: y = 1 is
        // the floor in these tests and x = 0.5 is the plane the fighter stays in.
        object.GetTransform().SetPosition({0.5f, 1, 2});
        bounds = object.AddComponent<Brakka::PlayerMovementBounds>();
        solver = object.AddComponent<MotionSolver>();
        fighter = &object;
        StepFrames(1); // a frame has passed, so the frame time is 1/60 s
    }
    Vector3 Position() const { return fighter->GetTransform().GetPosition(); }
    // In degrees: 0 faces right and 180 faces left.
    float Yaw() const { return fighter->GetTransform().GetEulerAngles().y; }
    void Update(const Vector3& rootMotion = {0, 0, 0}) { solver->ApplyRootMotion(rootMotion); }
    // Limits the fighter to low..high along z. The bounds component needs both the box and the
    // active flag before it stops anything.
    void Confine(float low, float high) {
        auto& root = CreateObject("Box");
        auto& left = CreateObject("BottomLeft", &root.GetTransform());
        auto& right = CreateObject("UpperRight", &root.GetTransform());
        left.GetTransform().SetPosition({0, 0, low});
        right.GetTransform().SetPosition({0, 0, high});
        box = root.AddComponent<Brakka::PlayerStageBounds>();
        box->_cornerBottomLeft = &left;
        box->_cornerUpperRight = &right;
        bounds->SetBounds(box);
        bounds->SetActive(true);
    }

    Platform::GameObject* fighter = nullptr;
    MotionSolver* solver = nullptr;
    Brakka::PlayerMovementBounds* bounds = nullptr;
    Brakka::PlayerStageBounds* box = nullptr;
};

TEST_F(MotionSolverTest, RootMotionAndQueuedMovesStayInThePlaneAndAboveTheFloor) {
    solver->SetUseGravity(false);
    solver->MoveDelta({3, 0, 0.5f}); // x is dropped
    Update({0, 0, 0.25f});
    // 2 + 0.5 queued + 0.25 root motion = 2.75.
    EXPECT_EQ(Position(), Vector3(0.5f, 1, 2.75f));

    Update({0, -4, 0}); // below the start height: held at it
    EXPECT_EQ(Position().y, 1);
    EXPECT_TRUE(solver->IsGrounded());

    solver->MoveDelta({0, 0.5f, 0});
    Update();
    EXPECT_FLOAT_EQ(Position().y, 1.5f);
    EXPECT_FALSE(solver->IsGrounded());

    Update(); // the queue lives for one update only
    EXPECT_FLOAT_EQ(Position().y, 1.5f);
}

TEST_F(MotionSolverTest, GravityPullsDownWithTheSpeedOfTheFrameBefore) {
    const float dt = Platform::Time::DeltaTime();
    const float g = 9.81f;
    solver->MoveDelta({0, 1, 0});
    Update(); // the first fall step uses a speed of 0
    EXPECT_FLOAT_EQ(Position().y, 2);
    // The speed grows after the step has been taken, so it first shows in the position on the next
    // update.
    EXPECT_NEAR(solver->DownVelocity(), g * dt, 1e-5f);
    Update();
    EXPECT_NEAR(Position().y, 2 - g * dt * dt, 1e-5f);

    // Standing on the floor the falling speed keeps growing; only switching gravity off resets it.
    for (int i = 0; i < 200; ++i)
        Update();
    EXPECT_EQ(Position().y, 1);
    // 2 updates above and 200 in the loop make 202. The wider tolerance takes up the rounding of
    // that many additions.
    EXPECT_NEAR(solver->DownVelocity(), g * dt * 202, 1e-2f);
    solver->SetUseGravity(false);
    Update();
    EXPECT_EQ(solver->DownVelocity(), 0);
}

TEST_F(MotionSolverTest, ABoundContactIsReportedOncePerContact) {
    solver->SetUseGravity(false);
    Confine(0, 3);
    int collisions = 0, wired = 0;
    solver->OnBoundsCollision.Subscribe(this, [&] { ++collisions; });
    auto* relay = fighter->AddComponent<Brakka::BoundsCollisionEvent>();
    relay->_motionSolver = solver;
    relay->Awake(); // wired after creation, as the content loader would have before it
    relay->_onCollision.AddListener([&] { ++wired; });

    Update({0, 0, 1}); // ending exactly on the upper bound passes
    EXPECT_EQ(collisions, 0);
    // The fighter already stands on the bound at z = 3, so this push and the next two are one
    // unbroken contact and give one report.
    Update({0, 0, 1});
    Update({0, 0, 1});
    Update({0, 0, 1});
    EXPECT_EQ(Position().z, 3);
    EXPECT_EQ(collisions, 1);
    Update(); // no move along z ends the contact
    Update({0, 0, 1});
    EXPECT_EQ(collisions, 2);
    relay->SetIsActive(false);
    // Steps back to z = 2, which ends the contact; the next move aims for 4 and hits the bound
    // again. The solver reports it, but the relay is inactive and its count stays at 2.
    Update({0, 0, -1});
    Update({0, 0, 2});
    EXPECT_EQ(collisions, 3);
    EXPECT_EQ(wired, 2);
}

TEST_F(MotionSolverTest, BoundsAreSkippedWhenCollisionIsOffOrCustomBoundsAreUsed) {
    solver->SetUseGravity(false);
    Confine(0, 3);
    solver->SetCollideWithAnyBounds(false);
    Update({0, 0, 5});
    // 2 + 5 = 7, well past the upper bound of 3.
    EXPECT_EQ(Position().z, 7);
    solver->SetCollideWithAnyBounds(true);

    // Custom bounds replace the fighter's own bound components.
    auto& object = CreateObject("Custom");
    object.GetTransform().SetPosition({0, 1, 0});
    // This object has no bounds component of its own, so a stop at z = 3 can only come from the
    // box assigned directly to the solver.
    auto* custom = object.AddComponent<MotionSolver>();
    custom->_useCustomBounds = true;
    custom->_useGravity = false;
    custom->_customBounds = box;
    custom->ApplyRootMotion({0, 0, 5});
    EXPECT_EQ(object.GetTransform().GetPosition().z, 3);
}

// The yaw decreases whichever way the fighter turns: from 0 it wraps below 360 and passes 270 on
// its way to 180. A turn the short way up would pass 90 instead.
TEST_F(MotionSolverTest, TurningToTheLeftSwingsThroughTwoHundredAndSeventyDegrees) {
    solver->SetUseGravity(false);
    solver->RotateToSide(MotionSolver::LookSide::Left);
    float lowest = 360, highest = 0;
    bool sawNear270 = false, sawNear90 = false;
    for (int i = 0; i < 120; ++i) {
        Update();
        const float yaw = Yaw();
        // The yaw is sampled once per update and may step over 270 itself, so anything within 20
        // degrees counts.
        sawNear270 |= std::abs(yaw - 270) < 20;
        sawNear90 |= std::abs(yaw - 90) < 20;
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
    }
    EXPECT_TRUE(sawNear270);
    EXPECT_FALSE(sawNear90);
    EXPECT_NEAR(Yaw(), 180, 0.1f);

    // Back to the right the yaw decreases through 90.
    solver->RotateToSide(MotionSolver::LookSide::Right);
    Update();
    EXPECT_LT(Yaw(), 180);
    EXPECT_GT(Yaw(), 90);
    for (int i = 0; i < 120; ++i)
        Update();
    const float yaw = Yaw();
    // Zero may be approached from either side of the wrap, so a yaw just under 360 is accepted as
    // well.
    EXPECT_TRUE(yaw < 0.1f || yaw > 359.9f) << yaw;
}

// The result is not wrapped into 0..360: half-way from 0 to 180 is -90, the same direction as 270.
// When the target is the larger angle, a full turn is taken off it, so 90 to 180 ends at -180.
// Angles that are almost equal count as arrived; otherwise 179.9999 to 180 would swing through
// nearly a whole turn and give about 0 half-way.
TEST_F(MotionSolverTest, AngleInterpolationAlwaysDecreasesTheYaw) {
    struct Case {
        float a, b, t, expected;
    } cases[] = {
        {0, 180, 0.5f, -90},   {0, 180, 1, -180},       {180, 0, 0.5f, 90},
        {270, 180, 0.5f, 225}, {90, 180, 1, -180},      {90, 180, 0, 90},
        {180, 180, 0.5f, 180}, {359.9999f, 0, 0.5f, 0}, {179.9999f, 180, 0.5f, 180},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MotionSolver::LerpAngleCounterClockwize(c.a, c.b, c.t), c.expected, 1e-3f)
            << c.a << " -> " << c.b << " by " << c.t;
    }
}

TEST_F(MotionSolverTest, SetStartPositionMovesTheAnchor) {
    solver->SetUseGravity(false);
    fighter->GetTransform().SetPosition({2, 3, 4});
    solver->SetStartPosition();
    // The sideways step is dropped and the fall is held at the new floor of 3, so the fighter
    // stays exactly where it was anchored.
    Update({1, -10, 0});
    EXPECT_EQ(Position(), Vector3(2, 3, 4));
}

} // namespace
