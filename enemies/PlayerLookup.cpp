/*
 * Crosses from the LevelPlayer pointer to its Component by dynamic_cast to look up the Unit; a
 * null at any step gives null.
 */
#include "enemies/PlayerLookup.h"

#include "fighters/Unit.h"
#include "flow/LevelConfig.h"
#include "platform/core/GameObject.h"

namespace Brakka {

Unit* PlayerUnitOf(const LevelConfig* config) {
    LevelPlayer* player = config ? config->PlayerUnit() : nullptr;
    auto* component = dynamic_cast<Platform::Component*>(player);
    return component ? component->GetComponent<Unit>() : nullptr;
}

} // namespace Brakka
