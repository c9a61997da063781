#pragma once

namespace Tovel::EasingUtils {

// Below low gives low, otherwise above high gives high, otherwise x. With low > high this gives
// low for x < low and high for everything else; the drivers rely on that order.
inline float Clamp(float x, float low, float high) {
    if (x < low) return low;
    if (x > high) return high;
    return x;
}

} // namespace Tovel::EasingUtils
