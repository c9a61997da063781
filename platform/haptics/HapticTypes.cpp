/*
 * Turns a pulse type into its stored name through a table indexed by the enum's number.
 */
#include "platform/haptics/HapticTypes.h"

#include <array>

namespace Platform::Haptics {

std::string HapticTypeName(HapticTypes type) {
    static const std::array<const char*, 10> names = {
        "Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
        "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};
    const auto index = static_cast<std::int32_t>(type);
    // A cast can put any number in the enum, so 10 or -1 stops here.
    if (index < 0 || index >= static_cast<std::int32_t>(names.size())) return "Unknown";
    return names[static_cast<std::size_t>(index)];
}

} // namespace Platform::Haptics
