/*
 * Plays pulses on the first controller that can rumble. OpenIfPresent passes an open SDL
 * controller to a new object, which owns it and closes it on destruction. Haptic and Vibrate both
 * end in Play, which gives SDL two motor strengths and a duration.
 */
#include "platform/haptics/RumbleHaptics.h"

#include <SDL.h>

namespace Platform::Haptics {

std::unique_ptr<RumbleHaptics> RumbleHaptics::OpenIfPresent() {
    // Headless runs (tests, the bot without a window) never touch the device layer.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // The rumble query needs an open controller, so each candidate is opened first and closed
        // again if it cannot rumble.
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller) continue;
        if (SDL_GameControllerHasRumble(controller)) return std::make_unique<RumbleHaptics>(controller);
        SDL_GameControllerClose(controller);
    }
    return nullptr;
}

RumblePulse RumbleHaptics::PulseFor(HapticTypes type) {
    switch (type) {
    case HapticTypes::Selection:
        return {0, 12000, 20};
    case HapticTypes::Success:
        return {16000, 30000, 90};
    case HapticTypes::Warning:
        return {24000, 24000, 120};
    case HapticTypes::Failure:
        return {36000, 20000, 200};
    case HapticTypes::LightImpact:
        return {8000, 20000, 30};
    case HapticTypes::MediumImpact:
        return {22000, 30000, 45};
    case HapticTypes::HeavyImpact:
        return {48000, 36000, 70};
    case HapticTypes::RigidImpact:
        return {30000, 52000, 35};
    case HapticTypes::SoftImpact:
        return {26000, 6000, 60};
    case HapticTypes::None:
        break;
    }
    // None and numbers outside the enum get a pulse of zero length, which Play drops.
    return {};
}

RumbleHaptics::~RumbleHaptics() {
    if (_controller) SDL_GameControllerClose(_controller);
}

void RumbleHaptics::Haptic(const HapticRequest& request) {
    Play(PulseFor(request.type));
}

void RumbleHaptics::Vibrate() {
    // A phone's plain vibration lasts about 400 ms.
    Play({40000, 40000, 400});
}

void RumbleHaptics::Play(const RumblePulse& pulse) {
    // Returning before SDL matters for None: a new rumble call replaces the one in progress, so
    // sending zeros would cut off an earlier pulse.
    if (!_controller || pulse.milliseconds == 0) return;
    SDL_GameControllerRumble(_controller, pulse.low, pulse.high, pulse.milliseconds);
}

} // namespace Platform::Haptics
