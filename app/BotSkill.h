#pragma once

#include <optional>
#include <string>

namespace Brakka {

// How well the autoplay bot plays: how quickly it reacts, how fast it taps, and how often it
// makes a person's mistakes. "average" is the bot as it always played.
struct BotSkill {
    std::string name = "average";
    // Seconds between seeing something new and pressing.
    float reactionMin = 0.18f;
    float reactionMax = 0.32f;
    // Seconds between taps while a foe stands close.
    float tapIntervalMin = 0.16f;
    float tapIntervalMax = 0.30f;
    // How near (metres along the arena) a foe must be before a tap goes for it.
    float attackReach = 5.0f;
    // Chance per tap of pressing the side away from the foe.
    float wrongSideChance = 0.0f;
    // Chance per look of tapping while the nearest foe is still out of reach.
    float tooEarlyChance = 0.0f;

    // "novice", "average" or "expert"; nothing for another name.
    static std::optional<BotSkill> Named(const std::string& name);
};

} // namespace Brakka
