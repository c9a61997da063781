#pragma once

#include "platform/haptics/HapticsBackend.h"

namespace Platform::Haptics {

// Stands in for a phone's haptics engine: every call becomes a record ("sdk": "haptics") in the
// data directory's "sdk-events.jsonl", like the other outside services' stand-ins.
class RecordedHaptics : public HapticsBackend {
public:
    static constexpr const char* SdkName = "haptics";

    void Haptic(const HapticRequest& request) override;
    void Vibrate() override;
    std::string Name() const override { return "recorded"; }
};

} // namespace Platform::Haptics
