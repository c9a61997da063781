#pragma once

#include <limits>

namespace Platform {

// a + b, held at the ends of int's range instead of wrapping (money and counters kept in a save
// must never turn negative by overflowing).
constexpr int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

} // namespace Platform
