/*
 * Fires a haptic pulse, either of the type set on the component or of one passed in.
 */
#include "presentation/haptics/ActivateHaptic.h"

#include "platform/haptics/Haptics.h"

namespace Brakka {

void ActivateHaptic::Describe(Platform::Fields<ActivateHaptic>& f) {
    f.Add("_type", &ActivateHaptic::_type);
    // Activate is overloaded, so the cast is needed to pick the version without arguments, which
    // uses _type.
    f.Method("Activate", static_cast<void (ActivateHaptic::*)()>(&ActivateHaptic::Activate));
    f.Method("MainfestPermissionHolder", &ActivateHaptic::MainfestPermissionHolder);
}

void ActivateHaptic::Activate() {
    Activate(_type);
}

void ActivateHaptic::Activate(HapticTypes type) {
    Platform::Haptics::Haptics::Haptic(type, false, false, -1);
}

void ActivateHaptic::MainfestPermissionHolder() {
    Platform::Haptics::Haptics::Vibrate();
}

} // namespace Brakka
