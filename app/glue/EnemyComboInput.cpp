/*
 * Converts the side by its number, so both enums must number their areas alike.
 */
#include "app/glue/EnemyComboInput.h"

#include "combat/combos/ComboManager.h"

namespace Brakka {

void EnemyComboInput::PunchInput(EnemyInputArea side) {
    if (_comboManager)
        _comboManager->PunchInput(static_cast<InputHandler::InputArea>(static_cast<int>(side)));
}

} // namespace Brakka
