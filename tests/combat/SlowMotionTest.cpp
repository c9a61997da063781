/*
 * Checks slow motion through its static calls and through the hot key, reading the outcome from
 * the global time scale and physics step. The fixture resets slow motion on both sides of each
 * test, so no request leaks into the next one.
 */
#include "utilities/slow_motion/SlowMotion.h"
#include "platform/core/StartupHooks.h"
#include "tests/support/EngineTest.h"
#include "utilities/slow_motion/SlowMotionTypes.h"

using namespace Platform;
using Tovel::TimeEffects::SlowMotion;

namespace {

class SlowMotionTest : public Testing::EngineTest {
protected:
    SlowMotionTest() {
        Tovel::TimeEffects::RegisterSlowMotionTypes();
        SlowMotion::Reset();
    }
    ~SlowMotionTest() override { SlowMotion::Reset(); }
};

TEST_F(SlowMotionTest, RequestsDoNotStackAndRestoreThePhysicsStep) {
    SlowMotion::SlowDown();
    SlowMotion::SlowDown();
    // Stacked requests would give 0.2 * 0.2 = 0.04.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.2f * 0.02f);
    SlowMotion::RevertTimeScale();
    EXPECT_FALSE(SlowMotion::IsSlowingDown());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST_F(SlowMotionTest, RevertLeavesAPauseSetElsewhereAlone) {
    // No request is in force here, so a revert that simply wrote 1 would end the pause.
    Time::SetTimeScale(0);
    SlowMotion::RevertTimeScale();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
}

TEST_F(SlowMotionTest, HotKeyObjectSurvivesSceneLoadsAndFollowsTheKey) {
    StartupHooks::RunAll();
    GameObject* hotKey = GetWorld().Find("SlowMotionHotKey");
    ASSERT_NE(hotKey, nullptr);
    // Belonging to the persistent scene is what stands for surviving a scene load; no load is
    // made.
    EXPECT_EQ(hotKey->GetScene(), &GetWorld().PersistentScene());
    KeyDown(Key::Space);
    StepFrames(1);
    EXPECT_TRUE(SlowMotion::IsSlowingDown());
    KeyUp(Key::Space);
    StepFrames(1);
    EXPECT_FALSE(SlowMotion::IsSlowingDown());
}

} // namespace
