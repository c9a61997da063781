/*
 * Switches on an activatable object once the player has made enough attempts and can pay for an
 * upgrade. The check runs at start, on a key press or through the bound Remind method, and it
 * never switches the object off again.
 */
#include "economy/UpgradesReminder.h"

#include "persistence/GameSaver.h"
#include "platform/core/Input.h"
#include "utilities/activatable/Activatable.h"

namespace Brakka {

void UpgradesReminder::Describe(Platform::Fields<UpgradesReminder>& f) {
    f.Add("_remindAfterLevelLoses", &UpgradesReminder::_remindAfterLevelLoses)
        .Add("_activator", &UpgradesReminder::_activator)
        .Add("_damageUpgrade", &UpgradesReminder::_damageUpgrade)
        .Add("_healthUpgrade", &UpgradesReminder::_healthUpgrade);
    f.Method("Remind", &UpgradesReminder::Remind);
}

void UpgradesReminder::Start() {
    Remind();
}

void UpgradesReminder::Update() {
    if (Platform::Input::GetKeyDown(Platform::Key::A)) Remind();
}

void UpgradesReminder::Remind() {
    // With the default of 2, counts up to 2 return here and 3 is the first to pass.
    if (GameSaver::Save().LevelInfo.AttemptsCount <= _remindAfterLevelLoses) return;
    const bool affordable = (_damageUpgrade && _damageUpgrade->IsAffordable()) ||
                            (_healthUpgrade && _healthUpgrade->IsAffordable());
    if (affordable && _activator) _activator->SetActive(true);
}

} // namespace Brakka
