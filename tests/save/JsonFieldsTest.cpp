// The web build writes floats without std::to_chars; its saves must hold the same numbers as the
// desktop's, or a save moved between them would change.
#include "persistence/framework/JsonFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using Tovel::Save::FloatForJson;
using Tovel::Save::ShortestReadBackDigits;

float FromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Both read back to the same float, always. Below 2^24 they are the same number too; above it
// std::to_chars prints the float's exact whole value where fewer digits (35007910 for 35007912)
// would do, which reads back just the same.
TEST(JsonFieldsTest, FewestReadBackDigitsGiveTheSameFloatsAsToChars) {
    const float edges[] = {0.0f,
                           -0.0f,
                           0.1f,
                           1.0f / 3.0f,
                           1.15f,
                           8.0f, // a power of two: its lower neighbour is nearer than its upper
                           16777216.0f,
                           std::numeric_limits<float>::min(),
                           std::numeric_limits<float>::denorm_min(),
                           -2.5e-7f};
    for (float value : edges)
        EXPECT_TRUE(SameBits(ShortestReadBackDigits(value), FloatForJson(value))) << value;
    const float large[] = {16777217.0f, 35007912.0f, std::numeric_limits<float>::max()};
    for (float value : large)
        EXPECT_EQ(static_cast<float>(ShortestReadBackDigits(value)), value);
    // A sweep across every exponent, both signs and the subnormals.
    int checked = 0;
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {
        const float value = FromBits(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        const double shortest = ShortestReadBackDigits(value);
        const float back = static_cast<float>(shortest);
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << "does not read back: bits " << bits;
        if (std::fabs(value) < 16777216.0f) {
            ASSERT_TRUE(SameBits(shortest, FloatForJson(value))) << "differs from to_chars: bits " << bits;
        }
        ++checked;
    }
    EXPECT_GT(checked, 60000);
}

} // namespace
