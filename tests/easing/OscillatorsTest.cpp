/*
 * Samples moving transforms once per frame and checks amplitude, period and resting state of three
 * oscillating components. Record steps the frames and fills a Trace of real times and values.
 * Extremes of the trace give the amplitude, and the times at which it rises through its middle
 * give the period. The tests also fix what is left on the transform after a stop, which differs
 * between the components.
 */
#include "easing/PulseScale.h"
#include "easing/ShakeRotationZ.h"
#include "easing/ShakeTransformXY.h"
#include "platform/core/Time.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <vector>

using namespace Tovel::EasingUtils;
using Platform::Vector3;

namespace {

// One full swing of sin(t * 15 / pi): 2 pi^2 / 15 seconds.
const double kPeriod = 2 * M_PI * M_PI / 15;

class OscillatorsTest : public Testing::EngineTest {
protected:
    // The two lists run in parallel: values[i] was read at times[i].
    struct Trace {
        std::vector<double> times;
        std::vector<float> values;
        // Times where the value rises through level, interpolated between frames.
        std::vector<double> RisingCrossings(float level) const {
            std::vector<double> out;
            for (std::size_t i = 1; i < values.size(); ++i) {
                // The strict test on the left and the inclusive one on the right count a sample
                // lying exactly on the level once. They also ensure that the difference divided by
                // below is above zero.
                if (values[i - 1] < level && values[i] >= level) {
                    // Share of the frame that passed before the crossing: from 1.99 to 2.01 with
                    // level 2 it is 0.5.
                    const double f = (level - values[i - 1]) / (values[i] - values[i - 1]);
                    out.push_back(times[i - 1] + f * (times[i] - times[i - 1]));
                }
            }
            return out;
        }
        // Needs at least one sample, because the end iterator of an empty list must not be
        // dereferenced. The same holds for Min.
        float Max() const { return *std::max_element(values.begin(), values.end()); }
        float Min() const { return *std::min_element(values.begin(), values.end()); }
    };

    Trace Record(float seconds, const std::function<float()>& sample) {
        Trace trace;
        // Counts 60 frames to the second and drops a fraction, so 0.5 seconds are 30 frames.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            // Real time keeps advancing at time scale 0, so the measured period stays meaningful
            // while the game is paused.
            trace.times.push_back(Platform::Time::RealtimeSinceStartup());
            trace.values.push_back(sample());
        }
        return trace;
    }

    static void ExpectPeriod(const std::vector<double>& crossings, double period) {
        // One crossing gives no interval, and without this check the loop would pass without
        // testing anything. The failure leaves this helper but not the calling test.
        ASSERT_GE(crossings.size(), 2u);
        for (std::size_t i = 1; i < crossings.size(); ++i)
            EXPECT_NEAR(crossings[i] - crossings[i - 1], period, 0.01);
    }
};

TEST_F(OscillatorsTest, PulseScaleSwingsAroundItsScaleOnRealTimeAfterItsDelay) {
    auto& object = CreateObject("Button");
    object.GetTransform().SetLocalScale(Vector3(2));
    auto& pulse = *object.AddComponent<PulseScale>();
    pulse.startDelay = 0.5f;
    Platform::Time::SetTimeScale(0); // a paused game does not stop the pulse
    pulse.Execute(true);

    const auto scaleX = [&] { return object.GetTransform().GetLocalScale().x; };
    // Ends before the delay of 0.5 seconds is over. Equal maximum and minimum then show that the
    // scale has not moved at all.
    const Trace delay = Record(0.45f, scaleX);
    EXPECT_EQ(delay.Max(), 2.0f);
    EXPECT_EQ(delay.Min(), 2.0f);

    // 4.5 seconds hold about 3.4 swings of 1.32 seconds, enough for several crossings and both
    // extremes.
    const Trace trace = Record(4.5f, scaleX);
    EXPECT_NEAR(trace.Max(), 2.05f, 1e-3f);
    EXPECT_NEAR(trace.Min(), 1.95f, 1e-3f);
    ExpectPeriod(trace.RisingCrossings(2.0f), kPeriod);

    // The scale must be back within this call; the ten frames that follow show that no later
    // update overwrites it.
    pulse.Execute(false);
    EXPECT_EQ(object.GetTransform().GetLocalScale(), Vector3(2));
    StepFrames(10);
    EXPECT_EQ(object.GetTransform().GetLocalScale(), Vector3(2));
}

TEST_F(OscillatorsTest, ShakeRotationZFollowsItsWaveAtFullStrengthUntilDisabled) {
    auto& object = CreateObject("Sign");
    object.GetTransform().SetLocalEulerAngles({10, 0, 30});
    auto& shake = *object.AddComponent<ShakeRotationZ>();
    // Reset fills in its own fade times, so it has to come before the setters below.
    shake.Reset();
    shake.FadeTime(0);
    shake.LerpSpeed(1000); // no lag: the angle is the wave itself

    const auto offset = [&] {
        float z = object.GetTransform().GetLocalEulerAngles().z - 30;
        // Folds a reading from past the half turn back to a negative offset: 350 gives 320, which
        // becomes -40.
        if (z > 180) z -= 360;
        return z;
    };
    const Trace still = Record(0.5f, offset);
    EXPECT_NEAR(still.Max(), 0, 1e-3f) << "nothing moves before Execute";

    shake.Execute(true);
    const Trace trace = Record(4.5f, offset);
    EXPECT_NEAR(trace.Max(), 15, 0.05f);
    EXPECT_NEAR(trace.Min(), -15, 0.05f);
    ExpectPeriod(trace.RisingCrossings(0), kPeriod);

    shake.SetEnabled(false);
    const Vector3 euler = object.GetTransform().GetLocalEulerAngles();
    // The object started with 10 here. Shaking leaves a pure z rotation, so tilt about another
    // axis is not kept.
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    EXPECT_NEAR(euler.z, 30, 1e-3f);
}

TEST_F(OscillatorsTest, ShakeRotationZFadesInAndOut) {
    auto& object = CreateObject("Sign");
    auto& shake = *object.AddComponent<ShakeRotationZ>();
    shake.Reset(); // fade in 0.2 s, out 0.3 s
    shake.Execute(true);
    const Trace trace = Record(1.5f, [&] {
        float z = object.GetTransform().GetLocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    });
    EXPECT_GT(trace.Max() - trace.Min(), 5) << "it shook";
    // 1.5 seconds are well past both fades, so the last sample shows the resting angle.
    EXPECT_NEAR(trace.values.back(), 0, 1e-3f) << "and rests once the fade is over";
}

TEST_F(OscillatorsTest, ShakeTransformXYJittersAtItsAmplitudeUntilDisabled) {
    auto& object = CreateObject("Camera");
    object.GetTransform().SetLocalPosition({1, 2, 3});
    auto& shake = *object.AddComponent<ShakeTransformXY>();
    shake.Execute(true);
    StepFrames(2);
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        const Vector3 offset = object.GetTransform().GetLocalPosition() - Vector3(1, 2, 3);
        // Distance and not the single axes is checked: the direction may vary, the length may not.
        EXPECT_NEAR(glm::length(offset), 0.2f, 1e-4f) << "a whole jump per frame at 300 per second";
        EXPECT_EQ(offset.z, 0);
    }
    shake.SetEnabled(false);
    // Disabling does not restore the position, unlike the z shake above, so the current place is
    // what must hold.
    const Vector3 left = object.GetTransform().GetLocalPosition();
    StepFrames(10);
    EXPECT_EQ(object.GetTransform().GetLocalPosition(), left) << "left where it was";
}

TEST_F(OscillatorsTest, ShakeTransformXYDiesOutOverItsFade) {
    auto& object = CreateObject("Camera");
    auto& shake = *object.AddComponent<ShakeTransformXY>();
    shake.fadeDuration = 0.5f;
    shake.Execute(true);
    // The object starts at the origin, so the length of its position is its distance from the
    // start.
    const Trace trace = Record(0.8f, [&] { return glm::length(object.GetTransform().GetLocalPosition()); });
    // These samples fall about 0.07 and 0.35 seconds into the fade of 0.5, so the second must be
    // smaller but not yet zero.
    EXPECT_GT(trace.values[3], trace.values[20]);
    EXPECT_GT(trace.values[20], 0);
    EXPECT_EQ(trace.values.back(), 0.0f) << "rests at its starting position";
}

} // namespace
