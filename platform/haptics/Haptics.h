#pragma once

#include "platform/haptics/HapticsBackend.h"

#include <memory>

namespace Platform::Haptics {

// The game's haptics calls. The backend is chosen on the first call: the rumble of a game
// controller when a window runs and a controller that can rumble is plugged in, otherwise the
// stand-in that records every call in the data directory's "sdk-events.jsonl".
class Haptics {
public:
    static void Haptic(HapticTypes type, bool defaultToRegularVibrate = false, bool alsoRumble = false,
                       int controllerId = -1);
    static void Vibrate();

    static HapticsBackend& Backend();
    // Replaces the backend (tests, tools); null goes back to choosing on the next call.
    static void SetBackend(std::unique_ptr<HapticsBackend> backend);
};

} // namespace Platform::Haptics
