/*
 * Takes the player from the level configuration, sets it as the weaponizer's unit and arms it at
 * once; if the weaponizer, configuration or player is missing, nothing happens.
 */
#include "combat/weapons/PlayerWeaponizer.h"

#include "flow/LevelConfig.h"
#include "flow/seams/LevelPlayer.h"
#include "platform/core/Transform.h"

namespace Brakka {

void PlayerWeaponizer::Initialized() {
    UnitWeaponizer* weaponizer = _unitWeaponizer.Get();
    LevelConfig* config = _levelConfig.Get();
    LevelPlayer* player = config ? config->PlayerUnit() : nullptr;
    if (!weaponizer || !player) return;
    // The unit must be set first, because Weaponize searches beneath it.
    weaponizer->SetUnitObject(&player->PlayerTransform().GetGameObject());
    weaponizer->Weaponize();
}

} // namespace Brakka
