// Inputs written by the recorder come back from the file as the same events at the same frames,
// and the replayer hands them to the engine in place of whatever live input was queued.

#include "app/Recording.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using Platform::Input;
using Platform::Key;
using Platform::PointerPhase;

class InputRecordingTest : public Testing::EngineTest {};

TEST_F(InputRecordingTest, PointersKeysAndScreenSizesRoundTripAtTheirFrames) {
    const auto file = DataDirectory() / "inputs.jsonl";
    Brakka::RecordingHeader header;
    header.version = "test";
    header.screen = Input::ScreenSize();
    std::string error;
    auto recorder = Brakka::InputRecorder::Open(file, header, error);
    ASSERT_TRUE(recorder) << error;
    // Frame 1: nothing. Frame 2: a press at a position no float literal gives exactly, and a key.
    const Platform::Vector2 odd{270.123456f, 431.987654f};
    const long start = Platform::Time::FrameCount();
    StepFrames();
    recorder->AfterFrame(Platform::Time::FrameCount());
    Input::QueuePointer({3, PointerPhase::Down, odd});
    KeyDown(Key::Escape);
    StepFrames();
    recorder->AfterFrame(Platform::Time::FrameCount());
    // The window is resized while frame 3 is drawn; the move and release come on frame 3.
    Input::QueuePointer({3, PointerPhase::Move, {10, 20}});
    Input::QueuePointer({3, PointerPhase::Up, {11, 21}});
    StepFrames();
    Input::SetScreenSize({800, 600});
    recorder->AfterFrame(Platform::Time::FrameCount());
    recorder->Finish(5);

    Brakka::RecordingRead read = Brakka::ReadRecording(file);
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->endFrame, 5);
    Brakka::InputReplayer replayer(std::move(*read.recording));
    KeyUp(Key::Escape);
    StepFrames();
    // Live input is dropped: only the recording's reaches the game.
    Input::QueuePointer({9, PointerPhase::Down, {1, 1}});
    auto stepReplayed = [&](long frame) {
        replayer.BeforeFrame(start + frame);
        StepFrames();
    };
    stepReplayed(1);
    EXPECT_TRUE(Input::PointerEvents().empty());
    stepReplayed(2);
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].pointerId, 3);
    EXPECT_EQ(Input::PointerEvents()[0].position, odd);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    stepReplayed(3);
    ASSERT_EQ(Input::PointerEvents().size(), 2u);
    EXPECT_EQ(Input::PointerEvents()[1].phase, PointerPhase::Up);
    Input::SetScreenSize({540, 960});
    stepReplayed(4);
    EXPECT_EQ(Input::ScreenSize(), Platform::Vector2(800, 600));
    // The end counts frames played, not frame numbers.
    EXPECT_FALSE(replayer.Finished(4));
    EXPECT_TRUE(replayer.Finished(5));
}

} // namespace
