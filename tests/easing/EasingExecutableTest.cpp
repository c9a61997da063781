/*
 * Drives an easing component in steps of a tenth of a second and compares what it reported with
 * the expected curve. The fixture's Recorder stores alphas and event texts; a test calls Execute,
 * steps frames and reads the two lists. The first alpha arrives inside Execute and later ones with
 * the frames, so a completed run holds one alpha more than the frames it took. The closing alpha
 * is expected to be exactly 1 or 0, whatever the curve gave just before it.
 */
#include "easing/EasingExecutable.h"
#include "platform/core/Time.h"
#include "tests/easing/Recorder.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using namespace Tovel::EasingUtils;
using EasingTests::Recorder;

namespace {

// 0.1 has no exact binary form, so ten added steps may land on 1 or just above it. Checks on the
// number of frames have to accept both.
constexpr float kTenthSecond = 0.1f;

class EasingExecutableTest : public Testing::EngineTest {
protected:
    // Must stay above recorder: members are initialised in declaration order, and recorder is
    // added to this object.
    Platform::GameObject& object = CreateObject("Eased");
    Recorder& recorder = *object.AddComponent<Recorder>();

    // With linear curves the alpha moves by frame time over duration, so steps between
    // neighbouring values can be compared directly.
    void Linear() {
        recorder.settings.straightFunction = Ease::Linear;
        recorder.settings.reverseFunction = Ease::Linear;
    }
    // Steps frames of a tenth of a second until the run is over (or the limit is reached).
    int RunToEnd(int limit = 100) {
        int frames = 0;
        // The limit keeps a run whose clock stands still from looping forever.
        while (recorder.IsRunning() && frames < limit) {
            StepFrames(1, kTenthSecond);
            ++frames;
        }
        // A result equal to the limit tells that the run was probably still going; the test with
        // time scale 0 relies on this.
        return frames;
    }
};

TEST_F(EasingExecutableTest, OneSecondAtTenFramesASecondShowsEachTenthThenExactlyOne) {
    recorder.Execute(true); // default curve: quartic ease-in
    ASSERT_EQ(recorder.alphas.size(), 1u) << "the first value comes inside Execute";
    EXPECT_TRUE(recorder.IsRunning());
    const int frames = RunToEnd();
    EXPECT_FALSE(recorder.IsRunning());

    // t = 0, 0.1, ... 0.9 (and 1.0 if the sum stays at or below 1), then the exact end.
    const auto& a = recorder.alphas;
    // Ten values for t = 0 to 0.9 plus the end make 11; a further curve value at t = 1 makes 12.
    ASSERT_TRUE(a.size() == 11u || a.size() == 12u) << a.size();
    // Execute supplied one value without a frame, so 11 values take 10 frames.
    EXPECT_EQ(frames, static_cast<int>(a.size()) - 1);
    // The last entry is left out because it is checked exactly below. For i = 5 the curve gives
    // 0.5 to the fourth power, 0.0625.
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        const float t = 0.1f * static_cast<float>(i);
        EXPECT_NEAR(a[i], t * t * t * t, 1e-5f) << "frame " << i;
    }
    EXPECT_EQ(a.back(), 1.0f);
    // The whole log is compared, so the order counts too: the event for starting comes before the
    // virtual StartingStraight. The extra parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"before straight", "starting straight",
                                                      "StartingStraight", "finished", "done straight"}));
}

TEST_F(EasingExecutableTest, ReverseReadsItsCurveBackwardsAndEndsAtExactlyZero) {
    recorder.Execute(false); // default reverse curve: quartic ease-out, read from 1 down to 0
    RunToEnd();
    const auto& a = recorder.alphas;
    // Stops the test here if the list is short, since the lines below index into it, also from its
    // end.
    ASSERT_GE(a.size(), 11u);
    EXPECT_FLOAT_EQ(a[0], 1);
    // The curve is read at 0.9, where ease-out gives 1 - (1 - 0.9)^4 = 0.9999.
    EXPECT_NEAR(a[1], 1 - std::pow(0.1f, 4.0f), 1e-5f) << "starts slowly";
    // The last entry is the exact 0, so the late step is taken from the two entries before it.
    // Reading the curve at 0.2 and 0.1 gives 0.5904 - 0.3439, far more than the early 0.9999 -
    // 0.9984.
    EXPECT_GT(a[a.size() - 3] - a[a.size() - 2], a[1] - a[2]) << "and speeds up toward 0";
    EXPECT_EQ(a.back(), 0.0f);
    EXPECT_EQ(recorder.Count("done reverse"), 1);
    EXPECT_EQ(recorder.Count("StartingReverse"), 1);
}

TEST_F(EasingExecutableTest, PauseFreezesTheValueAndTheRunGoesOnFromThereAfterwards) {
    Linear();
    recorder.Execute(true);
    StepFrames(3, kTenthSecond);
    const std::size_t shown = recorder.alphas.size();
    recorder.Pause();
    StepFrames(5, kTenthSecond);
    EXPECT_EQ(recorder.alphas.size(), shown);
    // A paused run still counts as running, so IsRunning cannot be used to detect a pause.
    EXPECT_TRUE(recorder.IsRunning());

    recorder.Unpause();
    RunToEnd();
    const auto& a = recorder.alphas;
    // The final step is skipped because it can be 0.1 or about 0. Had the five paused frames
    // counted, one step here would be 0.6.
    for (std::size_t i = 1; i + 1 < a.size(); ++i)
        EXPECT_NEAR(a[i] - a[i - 1], 0.1f, 1e-5f) << "no step lost";
    EXPECT_EQ(a.back(), 1.0f);
}

TEST_F(EasingExecutableTest, APauseFoundAfterTimeRanOutStillCompletes) {
    Linear();
    recorder.settings.time = 0.25f; // t goes 0, 0.4, 0.8, 1.2
    recorder.Execute(true);
    StepFrames(2, kTenthSecond);
    recorder.Pause();
    // This frame takes t from 0.8 to 1.2, past the end, so the run must complete although it is
    // paused.
    StepFrames(1, kTenthSecond);
    EXPECT_FALSE(recorder.IsRunning());
    EXPECT_EQ(recorder.alphas.back(), 1.0f);
    EXPECT_EQ(recorder.Count("finished"), 1);
}

TEST_F(EasingExecutableTest, InactiveObjectOrDisabledComponentHearsOnlyTheBeforeStart) {
    for (bool hideObject : {true, false}) {
        recorder.log.clear();
        object.SetActive(!hideObject);
        // The flag is the opposite of the object's state, so each pass has just one obstacle:
        // first a hidden object with an enabled component, then a visible object with a disabled
        // one.
        recorder.SetEnabled(hideObject);
        recorder.Execute(true);
        EXPECT_EQ(recorder.log, (std::vector<std::string>{"before straight"})) << hideObject;
        EXPECT_TRUE(recorder.alphas.empty());
        EXPECT_FALSE(recorder.IsRunning());
    }
}

TEST_F(EasingExecutableTest, ANewExecuteRestartsFromZeroWithoutTheOldCompletion) {
    Linear();
    recorder.Execute(true);
    StepFrames(4, kTenthSecond);
    // Leaves the list to the second run, whose value at t = 0 must arrive before another frame is
    // stepped.
    recorder.alphas.clear();
    recorder.Execute(true);
    EXPECT_EQ(recorder.alphas, (std::vector<float>{0}));
    RunToEnd();
    // If the replaced run had lived on or had been completed by the restart, this count would be
    // 2.
    EXPECT_EQ(recorder.Count("finished"), 1);
}

TEST_F(EasingExecutableTest, DeactivationStopsTheRunWithoutCompletion) {
    recorder.Execute(true);
    StepFrames(2, kTenthSecond);
    object.SetActive(false);
    object.SetActive(true);
    // Twenty frames are twice the run's length, so a run that resumed on reactivation would have
    // finished by now. The three alphas are one from Execute and two from the frames.
    StepFrames(20, kTenthSecond);
    EXPECT_EQ(recorder.Count("finished"), 0);
    EXPECT_EQ(recorder.alphas.size(), 3u);
}

TEST_F(EasingExecutableTest, ClocksCurvesAndMissingFunctions) {
    // Real time runs on while the game is paused, scaled time does not.
    Platform::Time::SetTimeScale(0);
    recorder.settings.unscaledTime = true;
    recorder.Execute(true);
    // About ten frames suffice on real time; a count below 20 shows that the run ended before
    // RunToEnd's limit.
    EXPECT_LT(RunToEnd(), 20);
    recorder.settings.unscaledTime = false;
    recorder.Execute(true);
    // Hitting the limit of 30 means that the run did not move on scaled time.
    EXPECT_EQ(RunToEnd(30), 30);
    // The stalled run must finish before the next part clears the list, or its values would mix
    // with the new ones.
    Platform::Time::SetTimeScale(1);
    RunToEnd();

    // A function outside the enumeration gives 0 every frame; the end is still exact.
    recorder.alphas.clear();
    recorder.settings.straightFunction = static_cast<Ease>(40);
    recorder.Execute(true);
    RunToEnd();
    EXPECT_EQ(recorder.alphas.back(), 1.0f);
    // The exact end is removed so that every remaining value can be compared with 0.
    recorder.alphas.pop_back();
    for (float a : recorder.alphas)
        EXPECT_EQ(a, 0.0f);

    // A drawn curve takes over from the named one.
    recorder.alphas.clear();
    recorder.settings.straightIsCustom = true;
    recorder.settings.straightCurve = Platform::AnimationCurve({{0, 0, 0, 0}, {1, 0.5f, 0, 0}});
    recorder.Execute(true);
    StepFrames(5, kTenthSecond);
    // Index 5 is the value after five frames, at t = 0.5. A curve rising evenly about its middle
    // from 0 to 0.5 is at 0.25 there.
    EXPECT_NEAR(recorder.alphas[5], 0.25f, 1e-5f);

    // No duration: the value at t = 0 at once, the end on the next frame.
    recorder.alphas.clear();
    // While the custom flag is set the named function has no effect, so it is switched off first.
    recorder.settings.straightIsCustom = false;
    recorder.settings.straightFunction = Ease::Linear;
    recorder.settings.time = 0;
    recorder.Execute(true);
    StepFrames(1, kTenthSecond);
    EXPECT_EQ(recorder.alphas, (std::vector<float>{0, 1}));
    EXPECT_FALSE(recorder.IsRunning());
}

TEST_F(EasingExecutableTest, EasingFunctionPropertyFollowsTheDirection) {
    recorder.executableSettings.mode = Executable::Mode::StraightAndReverse;
    EXPECT_EQ(recorder.EasingFunction(), Ease::EaseOutQuart) << "IsStraightNow starts false";
    // Moves the direction to straight, which makes the property read and write the straight
    // function from here on.
    recorder.TryExecute(true);
    EXPECT_EQ(recorder.EasingFunction(), Ease::EaseInQuart);
    recorder.EasingFunction(Ease::Spring);
    EXPECT_EQ(recorder.StraightFunction(), Ease::Spring);
    EXPECT_EQ(recorder.ReverseFunction(), Ease::EaseOutQuart);
}

} // namespace
