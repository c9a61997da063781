#pragma once

#include <cstdint>
#include <random>

namespace Platform {

// The engine's seedable random generator: the same seed and inputs give the same play.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // A float in [min, max].
    static float Range(float min, float max);
    // An int in [min, max): max itself is never returned (unless min == max).
    static int Range(int min, int max);
    // A float in [0, 1].
    static float Value();

private:
    static std::mt19937& Generator();
};

} // namespace Platform
