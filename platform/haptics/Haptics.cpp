/*
 * Forwards the static haptics calls to one shared backend, which is created on first use and kept
 * until it is replaced.
 */
#include "platform/haptics/Haptics.h"

#include "platform/haptics/RecordedHaptics.h"
#include "platform/haptics/RumbleHaptics.h"

namespace Platform::Haptics {

namespace {
std::unique_ptr<HapticsBackend>& Current() {
    static std::unique_ptr<HapticsBackend> backend;
    return backend;
}

std::unique_ptr<HapticsBackend> Choose() {
    // Runs only while the slot is empty, so the choice sticks until SetBackend clears it.
    if (auto rumble = RumbleHaptics::OpenIfPresent()) return rumble;
    return std::make_unique<RecordedHaptics>();
}
} // namespace

void Haptics::Haptic(HapticTypes type, bool defaultToRegularVibrate, bool alsoRumble, int controllerId) {
    Backend().Haptic({type, defaultToRegularVibrate, alsoRumble, controllerId});
}

void Haptics::Vibrate() {
    Backend().Vibrate();
}

HapticsBackend& Haptics::Backend() {
    auto& backend = Current();
    if (!backend) backend = Choose();
    return *backend;
}

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    // Destroys the previous backend, so a reference obtained earlier from Backend() must not be
    // used afterwards.
    Current() = std::move(backend);
}

} // namespace Platform::Haptics
