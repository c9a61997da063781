#include "fighters/MotionSolver.h"
#include "fighters/bounds/ScreenToWorldBounds.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "tests/support/EngineTest.h"

#include <cmath>

namespace {

using Brakka::MotionSolver;
using Brakka::ScreenToWorldBounds;
using Platform::Vector3;

// The headless screen is 540 x 960 pixels; a camera of 60 degrees standing 10 m in front of the
// fighting plane sees 10 tan 30 up and down and 540/960 of that to each side.
const float kHalfHeight = 10 * std::tan(30 * Platform::Math::Deg2Rad);
const float kHalfWidth = kHalfHeight * 540 / 960;

class ScreenBoundsTest : public Testing::EngineTest {
protected:
    void MakeCamera() {
        auto& object = CreateObject("Camera");
        object.GetTransform().SetPosition({10, 1, 0});
        object.GetTransform().SetEulerAngles({0, 270, 0}); // looking toward -x: +z is screen right
        object.AddComponent<Platform::Camera>()->SetFieldOfView(60);
    }
    // Built inactive so that its corners are set before it is created, as content would be.
    ScreenToWorldBounds& MakeBounds() {
        auto& root = CreateObject("ScreenBounds");
        root.SetActive(false);
        auto* bounds = root.AddComponent<ScreenToWorldBounds>();
        bounds->_cornerBottomLeft = &CreateObject("BottomLeft", &root.GetTransform());
        bounds->_cornerUpperRight = &CreateObject("UpperRight", &root.GetTransform());
        root.SetActive(true);
        return *bounds;
    }
    MotionSolver& MakeSolver() {
        auto& object = CreateObject("Fighter");
        auto* solver = object.AddComponent<MotionSolver>();
        solver->SetUseGravity(false);
        solver->SetBoundedByCamera(true);
        return *solver;
    }
    static float Z(const MotionSolver& solver) { return solver.GetTransform().GetPosition().z; }
};

TEST_F(ScreenBoundsTest, TheBoundsAreWhatTheMainCameraShowsOfTheFightingPlane) {
    MakeCamera();
    ScreenToWorldBounds& bounds = MakeBounds();
    EXPECT_EQ(bounds.GetTransform().GetPosition(), Vector3(10, 1, 0));
    ASSERT_EQ(ScreenToWorldBounds::LeftBound(), bounds._cornerBottomLeft.Get());
    ASSERT_EQ(ScreenToWorldBounds::RightBound(), bounds._cornerUpperRight.Get());
    const Vector3 left = bounds.BottomLeftBound(), right = bounds.TopRightBound();
    EXPECT_NEAR(left.x, 0, 1e-3f);
    EXPECT_NEAR(left.y, 1 - kHalfHeight, 1e-3f);
    EXPECT_NEAR(left.z, -kHalfWidth, 1e-3f);
    EXPECT_NEAR(right.x, 0, 1e-3f);
    EXPECT_NEAR(right.y, 1 + kHalfHeight, 1e-3f);
    EXPECT_NEAR(right.z, kHalfWidth, 1e-3f);

    // A fighter bounded by the camera stops at the screen's edge.
    MotionSolver& solver = MakeSolver();
    int collisions = 0;
    solver.OnBoundsCollision.Subscribe(this, [&] { ++collisions; });
    solver.ApplyRootMotion({0, 0, 10});
    EXPECT_NEAR(Z(solver), kHalfWidth, 1e-3f);
    EXPECT_EQ(collisions, 1);
}

TEST_F(ScreenBoundsTest, TheLastBoundsCreatedAreInUseUntilTheyGo) {
    MakeCamera();
    ScreenToWorldBounds& older = MakeBounds();
    ScreenToWorldBounds& newer = MakeBounds();
    newer._cornerUpperRight->GetTransform().SetPosition({0, 0, 1});
    MotionSolver& solver = MakeSolver();
    solver.ApplyRootMotion({0, 0, 3});
    EXPECT_FLOAT_EQ(Z(solver), 1);

    // An older one going away leaves the one in use alone; the one in use going away clears it.
    GetWorld().DestroyImmediate(older.GetGameObject());
    EXPECT_EQ(ScreenToWorldBounds::RightBound(), newer._cornerUpperRight.Get());
    GetWorld().DestroyImmediate(newer.GetGameObject());
    EXPECT_EQ(ScreenToWorldBounds::RightBound(), nullptr);
    EXPECT_EQ(ScreenToWorldBounds::LeftBound(), nullptr);
    solver.ApplyRootMotion({0, 0, 30}); // without screen bounds the move passes
    EXPECT_FLOAT_EQ(Z(solver), 31);
}

TEST_F(ScreenBoundsTest, WithoutACameraTheCornersStayWhereTheSceneHasThem) {
    auto& root = CreateObject("ScreenBounds");
    root.SetActive(false);
    auto* bounds = root.AddComponent<ScreenToWorldBounds>();
    auto& corner = CreateObject("UpperRight", &root.GetTransform());
    corner.GetTransform().SetPosition({0, 0, 4});
    bounds->_cornerUpperRight = &corner;
    root.SetActive(true);
    EXPECT_FLOAT_EQ(bounds->TopRightBound().z, 4);
    MotionSolver& solver = MakeSolver();
    solver.ApplyRootMotion({0, 0, 6});
    EXPECT_FLOAT_EQ(Z(solver), 4);
}

} // namespace
