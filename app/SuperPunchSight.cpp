/*
 * Scans the scene's super punch buttons and returns the first that is shown, lit and able to take
 * a press.
 */
#include "app/SuperPunchSight.h"

#include "app/SceneQueries.h"
#include "combat/superpunch/SuperPunchButton.h"

namespace Brakka {

SuperPunchButton* LitSuperPunchButton() {
    for (SuperPunchButton* button : FindAll<SuperPunchButton>()) {
        if (!button->GetGameObject().IsActiveInHierarchy() || !button->IsLit()) continue;
        const Platform::Button* clickable = button->_button.Get();
        const PlayerInputHandler* input = button->_playerInput.Get();
        // A missing clickable or input reference counts as not pressable, and the scan moves on to
        // the next button.
        if (clickable && clickable->IsInteractable() && input && input->IsActive()) return button;
    }
    return nullptr;
}

} // namespace Brakka
