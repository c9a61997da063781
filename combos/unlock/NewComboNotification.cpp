/*
 * On waking, shows the badge if NewComboUnlocked is set, then clears the flag and saves, so it
 * appears once.
 */
#include "combos/unlock/NewComboNotification.h"

#include "persistence/GameSaver.h"

namespace Brakka {

void NewComboNotification::Awake() {
    BrakkaSave& save = GameSaver::Save();
    if (!save.NewComboUnlocked) {
        HideNotification();
        return;
    }
    ShowNotification();
    save.NewComboUnlocked = false;
    GameSaver::SaveChanged();
}

} // namespace Brakka
