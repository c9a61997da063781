/*
 * Rewrites the shared handler's combo sequence slot by slot from a configured list.
 */
#include "combat/combos/PlayerComboOverrider.h"

#include "combat/combos/ComboSequenceHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Brakka {

void PlayerComboOverrider::OverridePlayerCombos() {
    ComboSequenceHandler* handler = ComboSequenceHandler::Instance();
    if (!handler) {
        Platform::Log::Error("PlayerComboOverrider on '" + GetGameObject().GetName() +
                             "': there is no player combo sequence to override");
        return;
    }
    handler->ClearSequence(false);
    // The handler's slot count sets the length: with 4 slots and the list 7, 2 the inserts are 7,
    // 2, -1, -1, and list entries beyond the last slot are ignored.
    for (int p = 0; p < handler->SequenceSize(); ++p) {
        const auto slot = static_cast<std::size_t>(p);
        handler->ForceInsert(slot < _combosToOverride.size() ? _combosToOverride[slot] : -1, p, false);
    }
}

} // namespace Brakka
