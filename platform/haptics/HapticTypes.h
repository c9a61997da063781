#pragma once

#include <cstdint>
#include <string>

namespace Platform::Haptics {

// The pulses a phone's haptics engine knows, by the numbers content stores.
enum class HapticTypes : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

// The type's name as content writes it; "Unknown" for a number outside the list.
std::string HapticTypeName(HapticTypes type);

} // namespace Platform::Haptics
