/*
 * Picks an upgrade button for the bot to press and later reports the level it bought. Both
 * choosing methods look through the scene's upgrade buttons and pass over those that hold no
 * upgrade or cannot be pressed. Before returning a button they let Remember note its upgrade and
 * level, which ReportPurchase compares with the level it finds later.
 */
#include "app/AutoplayShopper.h"

#include "app/SceneQueries.h"

#include "economy/UpgradeButton.h"
#include "persistence/GameSaver.h"
#include "platform/ui/Button.h"

#include <vector>

namespace Brakka {

Platform::GameObject* AutoplayShopper::ChooseAffordableUpgrade() {
    std::vector<UpgradeButton*> offers;
    for (UpgradeButton* upgrade : FindAll<UpgradeButton>()) {
        const auto* button = upgrade->GetComponent<Platform::Button>();
        if (upgrade->_currentUpgrade && button && button->IsInteractable()) offers.push_back(upgrade);
    }
    // Leaving here also keeps the remainder below from dividing by zero, and no random number is
    // used up. With three offers, a raw number of 10 picks index 1.
    if (offers.empty()) return nullptr;
    // The generator's raw numbers are the same with every standard library; its distributions are
    // not, and the web build must choose as the native one does.
    UpgradeButton* chosen = offers[static_cast<std::size_t>(_random() % offers.size())];
    Remember(*chosen);
    return &chosen->GetGameObject();
}

// Draws nothing from the generator, so a named choice does not shift the bot's later random
// choices.
Platform::GameObject* AutoplayShopper::ChooseUpgradeNamed(const char* name) {
    for (UpgradeButton* upgrade : FindAll<UpgradeButton>()) {
        const auto* button = upgrade->GetComponent<Platform::Button>();
        if (upgrade->GetGameObject().GetName() != name || !upgrade->_currentUpgrade || !button ||
            !button->IsInteractable())
            continue;
        Remember(*upgrade);
        return &upgrade->GetGameObject();
    }
    return nullptr;
}

// Callers must have checked _currentUpgrade, which is dereferenced here. A new choice replaces one
// not yet reported.
void AutoplayShopper::Remember(UpgradeButton& chosen) {
    _chosen = chosen._currentUpgrade;
    _levelBefore = chosen._currentUpgrade->Level();
}

void AutoplayShopper::ReportPurchase() {
    auto upgrade = _chosen.lock();
    // An unchanged level means the press has not taken effect yet, so the choice is kept for a
    // later call.
    if (!upgrade || upgrade->Level() == _levelBefore) return;
    std::fprintf(_out, "upgrade: %s level %d, money %d\n", upgrade->UpgradeName().c_str(), upgrade->Level(),
                 GameSaver::Save().Currency);
    std::fflush(_out);
    // Forgetting the upgrade makes each purchase print once.
    _chosen.reset();
}

} // namespace Brakka
