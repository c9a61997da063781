#pragma once

#include "fighters/Unit.h"
#include "flow/LevelConfig.h"
#include "flow/LevelStage.h"
#include "platform/core/GameObject.h"

namespace Brakka {

// The fighter hub of the player that a stage's level configuration names; null before the level
// has handed the stage its configuration.
inline Unit* StagePlayerUnit(const LevelStage* stage) {
    const LevelConfig* config = stage ? stage->GetLevelConfig() : nullptr;
    auto* player = config ? dynamic_cast<Platform::Component*>(config->PlayerUnit()) : nullptr;
    return player ? player->GetGameObject().GetComponent<Unit>() : nullptr;
}

} // namespace Brakka
