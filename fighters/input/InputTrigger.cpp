/*
 * Sends a fixed side straight to the player's input handler, found through the level, when content
 * calls TriggerInput.
 */
#include "fighters/input/InputTrigger.h"

#include "fighters/input/PlayerInputHandler.h"

namespace Brakka {

void InputTrigger::Describe(Platform::Fields<InputTrigger>& f) {
    f.Add("_brakkaLevel", &InputTrigger::_brakkaLevel).Add("_area", &InputTrigger::_area);
    f.Method("TriggerInput", &InputTrigger::TriggerInput);
}

void InputTrigger::TriggerInput() {
    // Bypasses the touch area's switch, not the player's.
    const BrakkaLevel* level = _brakkaLevel.Get();
    // Without a level, or before the level has been given its player, the trigger does nothing.
    auto* player = level ? dynamic_cast<PlayerInputHandler*>(level->PlayerInput()) : nullptr;
    if (player) player->InputDown(_area);
}

} // namespace Brakka
