#pragma once

#include <cmath>
#include <limits>

namespace Platform {

// Puts a double into a float when it names a finite float: numbers just past the largest float
// that still round to it are held there; infinities, NaN and anything larger return false.
inline bool ToFiniteFloat(double value, float& out) {
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr double roundsToLargest = largest + 0x1p103; // half a unit in the last place above it
    if (!(std::fabs(value) < roundsToLargest)) return false;
    out = std::fabs(value) > largest ? static_cast<float>(std::copysign(largest, value))
                                     : static_cast<float>(value);
    return true;
}

} // namespace Platform
