#pragma once

#include "platform/haptics/HapticsBackend.h"

#include <cstdint>
#include <memory>

struct _SDL_GameController;

namespace Platform::Haptics {

// How hard and how long a controller rumbles for one pulse.
struct RumblePulse {
    std::uint16_t low = 0;  // the heavy motor, 0..65535
    std::uint16_t high = 0; // the light motor
    std::uint32_t milliseconds = 0;
};

// Plays haptic pulses on a game controller's rumble motors through SDL.
class RumbleHaptics : public HapticsBackend {
public:
    // The first plugged-in controller that can rumble, while a window runs (SDL's video is up);
    // null otherwise.
    static std::unique_ptr<RumbleHaptics> OpenIfPresent();
    // The motors' strengths and length for one pulse type; None is silent.
    static RumblePulse PulseFor(HapticTypes type);

    explicit RumbleHaptics(_SDL_GameController* controller) : _controller(controller) {}
    ~RumbleHaptics() override;
    RumbleHaptics(const RumbleHaptics&) = delete;
    RumbleHaptics& operator=(const RumbleHaptics&) = delete;

    void Haptic(const HapticRequest& request) override;
    void Vibrate() override;
    std::string Name() const override { return "rumble"; }

private:
    void Play(const RumblePulse& pulse);

    _SDL_GameController* _controller = nullptr;
};

} // namespace Platform::Haptics
