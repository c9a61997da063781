/*
 * Checks the easing curves against a table of known points and their derivatives against measured
 * slopes. The table rows go through the lookup by enum member, so a wrong mapping fails as surely
 * as a wrong formula. Loops from 0 to EaseCount cover the members that the table samples at few
 * points, which requires the enumeration to stay contiguous from 0. Other tests fix what happens
 * past the end of a curve and for values that are no member.
 */
#include "easing/EasingFunction.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace Tovel::EasingUtils;

namespace {

// One row: the curve is called with start, end and value, and the result is compared with
// expected. Rows are filled by position, so a change in field order silently shifts the table's
// numbers.
struct CurveCase {
    Ease ease;
    float start, end, value;
    float expected;
    bool exact; // the result must be bit-for-bit this value
};

// Names the failing row in a message, since rows share one test. Numbers are printed with six
// decimals, so a very small value can show as zero.
std::string Describe(const CurveCase& c) {
    return std::string(EaseName(c.ease)) + "(" + std::to_string(c.start) + ", " + std::to_string(c.end) +
           ", " + std::to_string(c.value) + ")";
}

// Each row goes through GetEasingFunction, so the table also checks that every member maps to the
// curve of its own name.
const CurveCase kCurves[] = {
    {Ease::EaseInQuad, 0, 1, 0.5f, 0.25f, false},
    {Ease::EaseInQuad, 0, 10, 1.5f, 22.5f, false}, // extrapolates
    {Ease::EaseOutQuad, 0, 1, 0.5f, 0.75f, false},
    {Ease::EaseInOutQuad, 0, 1, 0.25f, 0.125f, false},
    {Ease::EaseInOutQuad, 0, 1, 0.75f, 0.875f, false},
    {Ease::EaseInCubic, 0, 1, 0.5f, 0.125f, false},
    {Ease::EaseOutCubic, 0, 1, 0.5f, 0.875f, false},
    {Ease::EaseInOutCubic, 0, 1, 0.25f, 0.0625f, false},
    {Ease::EaseInOutCubic, 2, 4, 0.75f, 3.875f, false},
    {Ease::EaseInQuart, 0, 1, 0.5f, 0.0625f, false},
    {Ease::EaseOutQuart, 0, 1, 0.5f, 0.9375f, false},
    {Ease::EaseInOutQuart, 0, 1, 0.75f, 0.96875f, false},
    {Ease::EaseInQuint, 0, 1, 0.5f, 0.03125f, false},
    {Ease::EaseOutQuint, 0, 1, 0.5f, 0.96875f, false},
    {Ease::EaseInOutQuint, 0, 1, 0.25f, 0.015625f, false},
    {Ease::EaseInSine, 0, 1, 0.5f, 0.29289322f, false},
    {Ease::EaseOutSine, 0, 1, 0.5f, 0.70710677f, false},
    {Ease::EaseInOutSine, 0, 1, 0.5f, 0.5f, false},
    // The exponential curves miss their ends by 2^-10.
    {Ease::EaseInExpo, 0, 1, 0, 0.0009765625f, true},
    {Ease::EaseInExpo, 0, 1, 1, 1, true},
    {Ease::EaseOutExpo, 0, 1, 1, 0.9990234375f, true},
    {Ease::EaseOutExpo, 0, 1, 0, 0, true},
    {Ease::EaseInOutExpo, 0, 1, 0, 0.00048828125f, true},
    {Ease::EaseInOutExpo, 0, 1, 0.5f, 0.5f, true},
    {Ease::EaseInCirc, 0, 1, 0.5f, 0.13397460f, false},
    {Ease::EaseOutCirc, 0, 1, 0.5f, 0.86602540f, false},
    {Ease::EaseInOutCirc, 0, 1, 0.25f, 0.06698730f, false},
    {Ease::Linear, 0, 10, 0.3f, 3, false},
    {Ease::Linear, 0, 10, 1.5f, 10, true}, // clamped
    {Ease::Linear, 0, 10, -1, 0, true},
    {Ease::Spring, 0, 1, 0, 0, true},
    {Ease::Spring, 0, 1, 1, 1, true},
    {Ease::Spring, 0, 1, 2, 1, true},
    {Ease::Spring, 0, 1, 0.5f, 1.0510158f, false}, // overshoots on the way
    // Bounce: each arc touches the end at its breakpoint and dips to its floor mid-arc.
    {Ease::EaseOutBounce, 0, 1, 1, 1, false},
    {Ease::EaseOutBounce, 0, 1, 0.36363637f, 1, false},
    {Ease::EaseOutBounce, 0, 1, 0.72727275f, 1, false},
    {Ease::EaseOutBounce, 0, 1, 0.90909094f, 1, false},
    {Ease::EaseOutBounce, 0, 1, 0.54545456f, 0.75f, false},
    {Ease::EaseOutBounce, 0, 1, 0.8181818f, 0.9375f, false},
    {Ease::EaseOutBounce, 0, 1, 0.95454544f, 0.984375f, false},
    {Ease::EaseOutBounce, 0, 1, 0.2f, 0.3025f, false},
    {Ease::EaseInBounce, 0, 1, 0, 0, false},
    {Ease::EaseInBounce, 0, 1, 1, 1, true},
    {Ease::EaseInBounce, 0, 1, 0.8f, 0.6975f, false},
    {Ease::EaseInOutBounce, 0, 1, 0.25f, 0.1171875f, false},
    {Ease::EaseInOutBounce, 0, 1, 0.75f, 0.8828125f, false},
    {Ease::EaseInBack, 0, 1, 1, 1, false},
    {Ease::EaseInBack, 0, 1, 0.5f, -0.0876975f, false},
    {Ease::EaseOutBack, 0, 1, 0, 0, false},
    {Ease::EaseOutBack, 0, 1, 0.5f, 1.0876975f, false},
    {Ease::EaseInOutBack, 0, 1, 0.5f, 0.5f, false},
    {Ease::EaseInOutBack, 0, 1, 0.25f, -0.0996818f, false},
    // The elastic curves land exactly on their ends.
    {Ease::EaseInElastic, 3, 7, 0, 3, true},
    {Ease::EaseInElastic, 3, 7, 1, 7, true},
    {Ease::EaseOutElastic, 3, 7, 0, 3, true},
    {Ease::EaseOutElastic, 3, 7, 1, 7, true},
    {Ease::EaseInOutElastic, 3, 7, 0, 3, true},
    {Ease::EaseInOutElastic, 3, 7, 1, 7, true},
    {Ease::EaseInOutElastic, 0, 1, 0.5f, 0.5f, false},
    {Ease::EaseOutElastic, 0, 1, 0.1f, 1.25f, false},
    {Ease::EaseInElastic, 0, 1, 0.9f, -0.25f, false},
};

TEST(EasingFunction, CurvesGiveTheirValuesAtTheBindingPoints) {
    for (const CurveCase& c : kCurves) {
        const EasingFunction::Function f = EasingFunction::GetEasingFunction(c.ease);
        // A null pointer would crash in the call below, so the test stops here and names the
        // member.
        ASSERT_NE(f, nullptr) << EaseName(c.ease);
        const float got = f(c.start, c.end, c.value);
        // Rows marked exact use equality because these ends are reached without rounding or are
        // returned as they are. A tolerance would hide a curve that merely comes near.
        if (c.exact) {
            EXPECT_EQ(got, c.expected) << Describe(c);
        } else {
            // The tolerance grows with results above 1 and is fixed below that: 22.5 is allowed
            // 4.5e-5, while 0.25 is allowed 2e-6.
            EXPECT_NEAR(got, c.expected, 2e-6f * std::max(1.0f, std::fabs(c.expected))) << Describe(c);
        }
    }
}

TEST(EasingFunction, BackOvershootsAndNothingButLinearAndSpringClamps) {
    // Back curves leave the range of start to end on purpose, so callers cannot rely on results
    // between the two.
    EXPECT_GT(EasingFunction::EaseOutBack(0, 1, 0.9f), 1);
    EXPECT_LT(EasingFunction::EaseInBack(0, 1, 0.1f), 0);
    for (int i = 0; i < EaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        // A quarter past the end, an unclamped curve goes on by its formula: quadratic ease-in
        // gives 1.25 squared, 1.5625.
        const float beyond = EasingFunction::GetEasingFunction(ease)(0, 1, 1.25f);
        const bool clamps = ease == Ease::Linear || ease == Ease::Spring;
        // Comparing two truth values checks both ways: a clamping curve must give exactly 1, and
        // another curve must not. A new clamping member has to be added to the condition above.
        EXPECT_EQ(beyond == 1.0f, clamps) << EaseName(ease) << " at 1.25 gives " << beyond;
    }
}

TEST(EasingFunction, ValuesOutsideTheEnumerationHaveNoFunction) {
    // -1 and 32 lie directly outside the members, so they catch a bound that is off by one; 1000
    // is far outside.
    for (int value : {-1, 32, 1000}) {
        EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<Ease>(value)), nullptr) << value;
        EXPECT_EQ(EasingFunction::GetEasingFunctionDerivative(static_cast<Ease>(value)), nullptr) << value;
    }
}

TEST(EasingFunction, DerivativesMatchTheSlopeOfTheirCurves) {
    // Points clear of every bounce breakpoint, so each curve is smooth around them.
    const float points[] = {0.2f, 0.4f, 0.58f, 0.77f};
    // The step is a compromise: a larger one would blur the bend of a curve, and a much smaller
    // one would drown the difference in float rounding.
    const float h = 1e-3f;
    for (int i = 0; i < EaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        const auto f = EasingFunction::GetEasingFunction(ease);
        const auto d = EasingFunction::GetEasingFunctionDerivative(ease);
        ASSERT_NE(d, nullptr) << EaseName(ease);
        for (float v : points) {
            // Central difference: the rise between the points h before and h after, divided by 2h.
            // The range 1 to 3 shows whether a derivative scales with end - start and not with
            // end. For quadratic ease-in the value is 1 + 2v^2, so at v = 0.4 the slope is 4v =
            // 1.6.
            const double slope = (static_cast<double>(f(1, 3, v + h)) - f(1, 3, v - h)) / (2.0 * h);
            // Allows one percent for slopes steeper than 1 and a flat 0.01 for the rest, since a
            // purely relative bound would vanish where a curve is level.
            EXPECT_NEAR(d(1, 3, v), slope, 1e-2 * std::max(1.0, std::fabs(slope)))
                << EaseName(ease) << " at " << v;
        }
    }
}

} // namespace
