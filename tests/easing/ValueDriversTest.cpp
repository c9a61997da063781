/*
 * Runs the easing components that change a float, a scale or a position over time, and the
 * listeners that turn a float into a vector. A test sets the two ends, calls Execute with true for
 * a forward run or false for a reverse one, then steps frames of a tenth of a second and compares
 * the result. Linear curves are chosen where a value in mid-run is checked. The clamp is tested by
 * itself first, because the bounds of EaseFloat follow its order of checks.
 */
#include "easing/Clamp.h"
#include "easing/EaseBetweenTransforms.h"
#include "easing/EaseCoords.h"
#include "easing/EaseFloat.h"
#include "easing/EaseScale.h"
#include "easing/FloatToVectorLerp.h"
#include "easing/SetRandomFloatOnStart.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

using namespace Tovel::EasingUtils;
using Platform::Vector3;

namespace {

constexpr float kTenthSecond = 0.1f;

class ValueDriversTest : public Testing::EngineTest {
protected:
    // The limit of 100 steps turns a run that never ends into a failed check rather than an
    // endless loop.
    template <class T> void RunToEnd(T& easing) {
        for (int i = 0; i < 100 && easing.IsRunning(); ++i)
            StepFrames(1, kTenthSecond);
    }
};

// The first check that applies decides the result. With bounds 1 and 0, an input of 0.5 is below 1
// and gives 1, which is not then cut down to 0. An input of 1 is not below 1, so the second check
// gives 0.
TEST(EasingClamp, LowBoundWinsThenHighBound) {
    struct Case {
        float x, low, high, expected;
    };
    const Case cases[] = {
        {0.5f, 0, 1, 0.5f},
        {-1, 0, 1, 0},
        {2, 0, 1, 1},
        // Bounds the wrong way round: below the first bound gives it, anything else the second.
        {0.5f, 1, 0, 1},
        {2, 1, 0, 0},
        {1, 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Clamp(c.x, c.low, c.high), c.expected) << c.x << " " << c.low << " " << c.high;
}

TEST_F(ValueDriversTest, EaseFloatOvershootsWithTheCurveAndLandsOnTheEnd) {
    auto& ease = *CreateObject("F").AddComponent<EaseFloat>();
    // This curve rises past its end before settling, so the largest value must exceed 1.05 while
    // the last one is exactly 1.
    ease.settings.straightFunction = Ease::EaseOutBack;
    ease.EndValue(1);
    std::vector<std::string> order;
    std::vector<float> values;
    ease.onValueChanged.AddListener([&](float) { order.push_back("wired"); });
    ease.OnValueChanged.Subscribe(this, [&](float v) {
        order.push_back("code");
        values.push_back(v);
    });
    // Execute reports the starting value at once, before any frame is stepped. The listener on
    // onValueChanged hears it ahead of the subscriber to OnValueChanged.
    ease.Execute(true);
    EXPECT_EQ(order, (std::vector<std::string>{"wired", "code"}));
    RunToEnd(ease);
    EXPECT_GT(*std::max_element(values.begin(), values.end()), 1.05f);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(ease.CurrentValue(), 1.0f);

    // A reverse run goes back from the end whatever the current value.
    ease.CurrentValue(0.3f);
    // The first report is the end value 1, not the 0.3 just written. EaseScale differs here: its
    // reverse run begins at the present scale.
    ease.Execute(false);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
    RunToEnd(ease);
    EXPECT_EQ(ease.CurrentValue(), 0.0f);
}

TEST_F(ValueDriversTest, EaseFloatBoundsPullTheCurrentValueAndReportIt) {
    auto& ease = *CreateObject("F").AddComponent<EaseFloat>();
    int reports = 0;
    ease.OnValueChanged.Subscribe(this, [&](float) { ++reports; });

    // The property setters neither report nor clamp, so 0.5 can stand outside the bounds 0 and 0.
    // SetStartValue and SetEndValue do both.
    ease.StartValue(0);
    ease.EndValue(0);
    ease.CurrentValue(0.5f);
    EXPECT_EQ(reports, 0) << "plain property writes are silent";
    ease.SetStartValue(1); // 0.5 is below the first bound, 1
    EXPECT_EQ(ease.CurrentValue(), 1.0f);
    EXPECT_EQ(reports, 1);

    ease.SetEndValue(0.25f); // 1 is not below 1, and above 0.25
    EXPECT_EQ(ease.CurrentValue(), 0.25f);
    ease.StartValue(0);
    ease.CurrentValue(0.1f);
    // 0.1 already lies within 0 and 0.8 and stays, yet the call is reported: three Set calls make
    // three reports, changed or not.
    ease.SetEndValue(0.8f);
    EXPECT_EQ(ease.CurrentValue(), 0.1f);
    EXPECT_EQ(reports, 3);
}

TEST_F(ValueDriversTest, ScaleReverseFromHalfWayEasesBackFromWhereItIs) {
    auto& object = CreateObject("S");
    auto& scale = *object.AddComponent<EaseScale>();
    scale.Setup(Vector3(1), Vector3(2));
    scale.settings.straightFunction = Ease::Linear;
    scale.settings.reverseFunction = Ease::Linear;
    StepFrames(1, kTenthSecond); // Start puts the object at its start scale

    scale.Execute(true);
    StepFrames(5, kTenthSecond);
    EXPECT_NEAR(object.GetTransform().GetLocalScale().x, 1.5f, 1e-5f);

    // Going back from 1.5 to 1 takes the whole reverse duration, so after half of it the scale is
    // 1.25. A duration shortened to match the remaining distance would have reached 1 by then.
    scale.Execute(false);
    EXPECT_NEAR(object.GetTransform().GetLocalScale().x, 1.5f, 1e-5f) << "no jump to the end value";
    StepFrames(5, kTenthSecond);
    EXPECT_NEAR(object.GetTransform().GetLocalScale().y, 1.25f, 1e-5f) << "over the whole reverse duration";
    RunToEnd(scale);
    EXPECT_EQ(object.GetTransform().GetLocalScale(), Vector3(1));
}

TEST_F(ValueDriversTest, ScaleStartsAtItsStartScaleOnlyWhenAskedTo) {
    for (bool override : {true, false}) {
        auto& object = CreateObject("S");
        // A scale of 3 matches neither end of the easing, so it shows whether the first frame
        // wrote the start scale or left the object alone.
        object.GetTransform().SetLocalScale(Vector3(3));
        auto& scale = *object.AddComponent<EaseScale>();
        // The flag has to be set before the first frame, which is when the start scale is applied.
        scale.overrideScaleOnStart = override;
        scale.Setup(Vector3(0.5f), Vector3(1));
        StepFrames(1);
        EXPECT_EQ(object.GetTransform().GetLocalScale(), override ? Vector3(0.5f) : Vector3(3));
    }
}

TEST_F(ValueDriversTest, PositionDriversUseTheirSpaceAndFollowMovingEnds) {
    auto& parent = CreateObject("Parent");
    // The parent's offset of 10 along x keeps local and world positions apart, so a driver working
    // in the wrong space would miss the expected point.
    parent.GetTransform().SetPosition({10, 0, 0});
    auto& child = CreateObject("Child", &parent.GetTransform());
    auto& coords = *child.AddComponent<EaseCoords>();
    coords.settings.straightFunction = Ease::Linear;
    coords.Setup({0, 0, 0}, {0, 4, 0});
    coords.Execute(true);
    RunToEnd(coords);
    EXPECT_EQ(child.GetTransform().GetLocalPosition(), Vector3(0, 4, 0));

    coords.useLocalCoords = false;
    coords.settings.reverseFunction = Ease::Linear;
    coords.Execute(false); // from the present world position (10, 4, 0) back to (0, 0, 0) in world space
    EXPECT_EQ(child.GetTransform().GetPosition(), Vector3(10, 4, 0));
    RunToEnd(coords);
    EXPECT_EQ(child.GetTransform().GetPosition(), Vector3(0, 0, 0));

    auto& a = CreateObject("A");
    auto& b = CreateObject("B");
    b.GetTransform().SetPosition({0, 0, 10});
    auto& between = *CreateObject("Runner").AddComponent<EaseBetweenTransforms>();
    between.Setup(&a, &b);
    between.settings.straightFunction = Ease::Linear;
    between.Execute(true);
    StepFrames(5, kTenthSecond);
    // Six steps in, the runner is at 0.6 of the way: 0.6 * 20 = 12. An end remembered from Execute
    // would give 6.
    b.GetTransform().SetPosition({0, 0, 20}); // the ends are read every frame
    StepFrames(1, kTenthSecond);
    EXPECT_NEAR(between.GetTransform().GetPosition().z, 12, 1e-4f);
}

TEST_F(ValueDriversTest, VectorListenersMapTheFloatUnclamped) {
    auto& object = CreateObject("V");
    auto& scale = *object.AddComponent<FloatToScaleLerp>();
    scale.StartValue(Vector3(1));
    scale.EndValue(Vector3(3));
    // From 1 to 3, an input of 0.5 gives 1 + 2 * 0.5 = 2, and 1.5 runs past the end to 1 + 2 * 1.5
    // = 4.
    scale.FloatChanged(0.5f);
    EXPECT_EQ(object.GetTransform().GetLocalScale(), Vector3(2));
    scale.FloatChanged(1.5f);
    EXPECT_EQ(object.GetTransform().GetLocalScale(), Vector3(4));

    auto& rotation = *object.AddComponent<FloatToRotationLerp>();
    rotation.EndValue({0, 90, 0});
    rotation.FloatChanged(0.5f);
    EXPECT_NEAR(object.GetTransform().GetEulerAngles().y, 45, 1e-3f);

    // The ends are given with three components but the event carries two: x is half way from 1 to
    // 3 and y half way from 2 to 4, while z is dropped.
    auto& vector2 = *object.AddComponent<FloatToVector2Lerp>();
    vector2.StartValue({1, 2, 3});
    vector2.EndValue({3, 4, 5});
    Platform::Vector2 got;
    vector2.OnVectorChanged().AddListener([&](Platform::Vector2 v) { got = v; });
    vector2.FloatChanged(0.5f);
    EXPECT_EQ(got, Platform::Vector2(2, 3));
}

TEST_F(ValueDriversTest, RandomFloatOnStartStaysInItsRangeAndFiresOnce) {
    auto& source = *CreateObject("R").AddComponent<SetRandomFloatOnStart>();
    source.MinValue(2);
    source.MaxValue(3);
    std::vector<float> got;
    source.SetFloat().AddListener([&](float v) { got.push_back(v); });
    // Three frames are stepped so that a second firing on a later frame would be caught.
    StepFrames(3);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_GE(got[0], 2);
    EXPECT_LE(got[0], 3);
}

} // namespace
