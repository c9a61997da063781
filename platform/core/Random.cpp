#include "platform/core/Random.h"

namespace Platform {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    // 24 random bits give every float in [0, 1] the same spacing and make 1 reachable.
    const std::uint32_t bits = Generator()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint32_t span = static_cast<std::uint32_t>(max - min);
    return min + static_cast<int>(Generator()() % span);
}

} // namespace Platform
