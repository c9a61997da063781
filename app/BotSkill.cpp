#include "app/BotSkill.h"

namespace Brakka {

std::optional<BotSkill> BotSkill::Named(const std::string& name) {
    BotSkill skill;
    skill.name = name;
    if (name == "average") return skill;
    if (name == "novice") {
        // Slow to notice, slow thumbs, and now and then a press on the wrong side or at nothing.
        skill.reactionMin = 0.30f;
        skill.reactionMax = 0.55f;
        skill.tapIntervalMin = 0.26f;
        skill.tapIntervalMax = 0.45f;
        skill.wrongSideChance = 0.15f;
        skill.tooEarlyChance = 0.25f;
        return skill;
    }
    if (name == "expert") {
        skill.reactionMin = 0.12f;
        skill.reactionMax = 0.20f;
        skill.tapIntervalMin = 0.12f;
        skill.tapIntervalMax = 0.20f;
        return skill;
    }
    return std::nullopt;
}

} // namespace Brakka
