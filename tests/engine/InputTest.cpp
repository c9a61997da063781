/*
 * Checks how key and pointer events become the input state of a frame. The tests queue events
 * first and then step, because a step is what makes them visible through Input. Presses, releases
 * and pointer events last for one frame, while a held key stays held until its release.
 */
#include "platform/core/Input.h"
#include "tests/support/EngineTest.h"

using namespace Platform;

namespace {

class InputTest : public Testing::EngineTest {};

TEST_F(InputTest, KeyWentDownIsHeldThenWentUpOneFrameEach) {
    struct Frame {
        bool down, held, up;
    };
    KeyDown(Key::R);
    std::vector<Frame> seen;
    for (int i = 0; i < 3; ++i) {
        // Queued before the third step, so the three frames show the press, the plain hold and the
        // release.
        if (i == 2) KeyUp(Key::R);
        StepFrames(1);
        seen.push_back({Input::GetKeyDown(Key::R), Input::GetKey(Key::R), Input::GetKeyUp(Key::R)});
    }
    EXPECT_TRUE(seen[0].down && seen[0].held && !seen[0].up);
    EXPECT_TRUE(!seen[1].down && seen[1].held && !seen[1].up);
    EXPECT_TRUE(!seen[2].down && !seen[2].held && seen[2].up);
}

// A chord typed in one go (Ctrl down, R down, R up, Ctrl up) can land inside one frame.
TEST_F(InputTest, AKeyPressedAndReleasedWithinAFrameCountsAsHeldForThatFrame) {
    KeyDown(Key::LeftControl);
    KeyDown(Key::R);
    KeyUp(Key::R);
    KeyUp(Key::LeftControl);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::R));
    EXPECT_TRUE(Input::GetKey(Key::LeftControl));
    EXPECT_TRUE(Input::GetKeyUp(Key::LeftControl));
    // With no new events, this step must clear what the previous frame reported.
    StepFrames(1);
    EXPECT_FALSE(Input::GetKey(Key::LeftControl));
    EXPECT_FALSE(Input::GetKeyDown(Key::R));
}

TEST_F(InputTest, PointerEventsArriveInOrderForOneFrame) {
    PointerDown({10, 20});
    PointerUp({12, 22});
    StepFrames(1);
    ASSERT_EQ(Input::PointerEvents().size(), 2u);
    EXPECT_EQ(Input::PointerEvents()[0].phase, PointerPhase::Down);
    EXPECT_EQ(Input::PointerEvents()[1].position, Vector2(12, 22));
    StepFrames(1);
    EXPECT_TRUE(Input::PointerEvents().empty());
}

} // namespace
