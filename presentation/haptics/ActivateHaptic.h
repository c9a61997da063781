#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/haptics/HapticTypes.h"

namespace Brakka {

// A haptic pulse that designers wire to events (the super punch button fires one when it lights).
class ActivateHaptic : public Platform::Component {
public:
    using HapticTypes = Platform::Haptics::HapticTypes;

    void Activate();
    void Activate(HapticTypes type);
    // Calls the plain vibration so that the platform asks for the vibration permission; nothing
    // in the game calls it.
    void MainfestPermissionHolder();

    static void Describe(Platform::Fields<ActivateHaptic>& f);

    HapticTypes _type = HapticTypes::Selection;
};

} // namespace Brakka
