/*
 * Plays the animator's part by hand: enter, update and exit calls reach the player's state
 * behaviour with chosen normalized times, and the global slow-motion flag, time scale and physics
 * step are read back. Those values are shared by everything in the game, so one case starts slow
 * motion from outside the state to see how the two meet. The last fixture has no player and checks
 * what a request does when its settings asset cannot be loaded.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core/ContentError.h"
#include "platform/core/Time.h"
#include "tests/combat/CombatTest.h"
#include "utilities/slow_motion/ApplySlowMotion.h"
#include "utilities/slow_motion/SlowMotionHotKey.h"

using namespace Platform;
using Tovel::TimeEffects::ApplySlowMotion;
using Tovel::TimeEffects::SlowMotion;

namespace {

// The test player's finishing move slows the game from 0.3 to 0.6 of its state (to 0.25).
class SlowMotionStateTest : public Testing::CombatTest {
protected:
    SlowMotionStateTest() : player(Spawn("Player")), animator(Get<Animator>(player)) {
        StepFrames(1);
        state = animator.GetBehaviour<ApplySlowMotion>();
    }
    void Enter() { state->OnStateEnter(animator, AnimatorStateInfo{}, 0); }
    void Update(float time) {
        AnimatorStateInfo info;
        info.normalizedTime = time;
        state->OnStateUpdate(animator, info, 0);
    }
    void Exit() { state->OnStateExit(animator, AnimatorStateInfo{}, 0); }

    GameObject& player;
    Animator& animator;
    ApplySlowMotion* state = nullptr;
};

TEST_F(SlowMotionStateTest, SlowsTheWindowOfTheFirstPlayOnly) {
    ASSERT_NE(state, nullptr);
    struct Step {
        float time;
        bool slowed;
    };
    // The window includes 0.3 and excludes 0.6. 1.35 and 1.5 are 0.35 and 0.5 into the second
    // play, inside the window by their fraction alone, so they catch a check that drops the whole
    // part.
    const Step steps[] = {{0.1f, false},  {0.3f, true}, {0.5f, true}, {0.6f, false},
                          {1.35f, false}, {1.5f, false}}; // a looping state does not slow again
    Enter();
    for (const Step& step : steps) {
        Update(step.time);
        EXPECT_EQ(SlowMotion::IsSlowingDown(), step.slowed) << step.time;
        EXPECT_FLOAT_EQ(Time::TimeScale(), step.slowed ? 0.25f : 1.0f);
        EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), step.slowed ? 0.25f * 0.02f : 0.02f);
    }
    Exit();
}

TEST_F(SlowMotionStateTest, LeavingEarlyRestoresAtOnceAndOthersCannotSlowThisFighter) {
    Enter();
    // 0.4 lies inside the window, so its end at 0.6 is never reached and the exit alone has to
    // restore the time.
    Update(0.4f);
    ASSERT_TRUE(SlowMotion::IsSlowingDown());
    Exit();
    EXPECT_FALSE(SlowMotion::IsSlowingDown());
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);

    Get<Tovel::TimeEffects::SlowMotionApplier>(player).SetApplySlowMotion(false);
    Enter();
    Update(0.4f);
    EXPECT_FALSE(SlowMotion::IsSlowingDown());
}

TEST_F(SlowMotionStateTest, OverlappingRequestsDoNotStack) {
    SlowMotion::SlowDown(); // the hot key, say
    Enter();
    Update(0.3f);
    // Two requests are in force but one end suffices: requests are not counted.
    Update(0.6f); // this state's end ends slow motion for everyone
    EXPECT_FALSE(SlowMotion::IsSlowingDown());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

} // namespace

namespace {

class SlowMotionWithoutSettings : public Testing::EngineTest {
protected:
    SlowMotionWithoutSettings() : EngineTest(std::string(BRAKKA_TEST_CONTENT_DIR) + "/fighters") {
        Tovel::TimeEffects::RegisterSlowMotionTypes();
        SlowMotion::Reset();
    }
    ~SlowMotionWithoutSettings() override { SlowMotion::Reset(); }
};

TEST_F(SlowMotionWithoutSettings, AMissingSettingsAssetIsAContentError) {
    try {
        SlowMotion::SlowDown();
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("SlowMotionConfig"), std::string::npos) << e.what();
    }
    // The failed request must leave nothing half done: neither flag nor scale may have changed.
    EXPECT_FALSE(SlowMotion::IsSlowingDown());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

} // namespace
