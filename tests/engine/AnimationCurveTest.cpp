#include "platform/core/AnimationCurve.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Platform;

namespace {

TEST(AnimationCurve, HermiteBetweenKeysAndHeldBeyondThem) {
    // Flat tangents give the smoothstep shape 3s^2 - 2s^3 between the keys.
    const AnimationCurve flat({{0, 0, 0, 0}, {2, 4, 0, 0}});
    EXPECT_FLOAT_EQ(flat.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 4 * (3 * 0.0625f - 2 * 0.015625f));
    EXPECT_FLOAT_EQ(flat.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(flat.Evaluate(3), 4);

    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    for (float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.9f, 1.0f})
        EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);

    // The tangents matter: an overshooting out-tangent lifts the middle above the line.
    const AnimationCurve steep({{0, 0, 0, 3}, {1, 1, 0, 0}});
    EXPECT_GT(steep.Evaluate(0.3f), 0.3f);

    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);

    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.5f, 7, 0, 0}}).Evaluate(0), 7);
}

} // namespace
