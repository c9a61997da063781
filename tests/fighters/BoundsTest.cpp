/*
 * Checks how a bound cuts a move along z and how a player's bound relies on the stage box handed
 * to it. CheckCollisionZ takes a start and a delta, returns whether the bound was hit and writes
 * the resulting end position, so the tests look at both results. The player's component needs two
 * separate steps before it can collide: a box must be set and the component must be active.
 */
#include "fighters/bounds/BaseBounds.h"
#include "fighters/bounds/PlayerMovementBounds.h"
#include "tests/support/EngineTest.h"

namespace {

using Brakka::BaseBounds;
using Brakka::PlayerMovementBounds;
using Brakka::PlayerStageBounds;
using Platform::Vector3;

class BoundsTest : public Testing::EngineTest {
protected:
    // A stage box from z = low to z = high.
    PlayerStageBounds& Box(float low, float high) {
        auto& root = CreateObject("Box");
        auto& left = CreateObject("BottomLeft", &root.GetTransform());
        auto& right = CreateObject("UpperRight", &root.GetTransform());
        // The corners' z values become the limits of the box; the cases below never reach the
        // heights of -5 and 5.
        left.GetTransform().SetPosition({0, -5, low});
        right.GetTransform().SetPosition({0, 5, high});
        auto* box = root.AddComponent<PlayerStageBounds>();
        box->_cornerBottomLeft = &left;
        box->_cornerUpperRight = &right;
        return *box;
    }
};

struct BoundCase {
    const char* name;
    Vector3 start, delta;
    bool hit;
    Vector3 end;
};

// Height is scaled by the share of the z move that fits, while x keeps its full delta. From z = 2
// a move of -3 has room for 2, so a climb of 1.5 becomes 1.5 * 2 / 3 = 1. Landing exactly on a
// limit is a hit at the lower bound but not at the upper one.
TEST_F(BoundsTest, MovesAreCutAtTheBoundWithTheHeightChangeInProportion) {
    const BoundCase cases[] = {
        {"inside", {0, 0, 1}, {0, 0.5f, 2}, false, {0, 0.5f, 3}},
        {"past the lower bound", {0, 0, 2}, {0, 1.5f, -3}, true, {0, 1.0f, 0}},
        {"exactly onto the lower bound", {0, 0, 2}, {0, 0, -2}, true, {0, 0, 0}},
        {"exactly onto the upper bound", {0, 0, 2}, {0, 0, 2}, false, {0, 0, 4}},
        {"past the upper bound", {0, 0, 3}, {0.5f, 2, 2}, true, {0.5f, 1, 4}},
        {"no z from outside", {0, 0, 9}, {1, 1, 0}, false, {1, 1, 9}},
    };
    auto& box = Box(0, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A start value that no case expects, so a check that left the end unwritten would fail.
        Vector3 end{99, 99, 99};
        EXPECT_EQ(box.CheckCollisionZ(c.start, c.delta, end), c.hit);
        EXPECT_NEAR(end.x, c.end.x, 1e-5f);
        EXPECT_NEAR(end.y, c.end.y, 1e-5f);
        EXPECT_NEAR(end.z, c.end.z, 1e-5f);
    }
}

TEST_F(BoundsTest, WithoutCornersTheBoundsAreWideButNotEndless) {
    auto* open = CreateObject("Open").AddComponent<BaseBounds>();
    EXPECT_EQ(open->BottomLeftBound(), Vector3(0, -1000, -1000));
    EXPECT_EQ(open->TopRightBound(), Vector3(0, 1000, 1000));
    Vector3 end;
    // The default limits follow the same rule as a box: ending exactly on +1000 passes, exactly on
    // -1000 is a hit.
    EXPECT_FALSE(open->CheckCollisionZ({0, 0, 0}, {0, 0, 1000}, end));
    EXPECT_TRUE(open->CheckCollisionZ({0, 0, 0}, {0, 0, -1000}, end));
    EXPECT_FALSE(open->CheckCollisionZ({0, 0, 0}, {0, 0, -999}, end));
}

TEST_F(BoundsTest, PlayerBoundsCollideOnlyWhenActiveWithABox) {
    auto& box = Box(0, 4);
    auto* player = CreateObject("Player").AddComponent<PlayerMovementBounds>();
    Vector3 end;
    EXPECT_FALSE(player->CheckCollisionZ({0, 0, 1}, {0, 0, 10}, end)); // inactive, no box
    // The end is written even when nothing can collide: 1 + 10 = 11.
    EXPECT_EQ(end.z, 11);
    player->SetActive(true);
    EXPECT_FALSE(player->CheckCollisionZ({0, 0, 1}, {0, 0, 10}, end)); // active, no box
    player->SetBounds(&box);
    EXPECT_TRUE(player->CheckCollisionZ({0, 0, 1}, {0, 0, 10}, end));
    EXPECT_EQ(end.z, 4);
    player->SetActive(false);
    EXPECT_FALSE(player->CheckCollisionZ({0, 0, 1}, {0, 0, 10}, end));
}

TEST_F(BoundsTest, SetBoundsAtStartHandsOverTheBoxWithoutActivatingIt) {
    auto& box = Box(0, 4);
    auto& player = CreateObject("Player");
    auto* bounds = player.AddComponent<PlayerMovementBounds>();
    auto* setter = player.AddComponent<Brakka::SetBoundsAtStart>();
    setter->_playerMovementBounds = bounds;
    setter->_playerStageBounds = &box;
    // The hand-over has happened once a frame has passed, so both fields are filled before it.
    StepFrames(1);
    EXPECT_EQ(bounds->CurrentBounds(), &box);
    EXPECT_FALSE(bounds->Active());
}

} // namespace
