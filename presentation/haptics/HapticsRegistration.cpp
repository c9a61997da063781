/*
 * Makes the haptic enum and the component that has a field of it known to the global type
 * registry.
 */
#include "presentation/haptics/HapticsRegistration.h"

#include "platform/core/TypeRegistry.h"
#include "presentation/haptics/ActivateHaptic.h"

namespace Brakka {

void RegisterHapticTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // The names and numbers are written out by hand, so a value added, renamed or renumbered in
    // HapticTypes must be changed here too, or the registry and the enum disagree.
    registry.RegisterEnum<Platform::Haptics::HapticTypes>({{"Selection", 0},
                                                           {"Success", 1},
                                                           {"Warning", 2},
                                                           {"Failure", 3},
                                                           {"LightImpact", 4},
                                                           {"MediumImpact", 5},
                                                           {"HeavyImpact", 6},
                                                           {"RigidImpact", 7},
                                                           {"SoftImpact", 8},
                                                           {"None", 9}});
    // Registered after the enum that its _type field uses.
    registry.RegisterComponent<ActivateHaptic>("ActivateHaptic");
}

} // namespace Brakka
