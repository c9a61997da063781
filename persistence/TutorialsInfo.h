#pragma once

#include <vector>

namespace Brakka {

// Tutorial progress. InventoryTutorialsCompletion stays empty until the inventory tutorial sizes it.
struct TutorialsInfo {
    // A flag or counter of the wrong kind is repaired (with an error naming it) instead of costing
    // the player the whole save: the worst it can do is show a lesson once more.
    static constexpr bool kRepairWrongKinds = true;

    bool BaseTutorialCompleted = false;
    bool UpgradeTutorialComplete = false;
    int CurrentInventoryTutorial = 0;
    std::vector<bool> InventoryTutorialsCompletion;
    bool SuperPunchTutorialComplete = false;

    bool operator==(const TutorialsInfo&) const = default;

    template <class V> void VisitFields(V& v) {
        v("BaseTutorialCompleted", BaseTutorialCompleted);
        v("UpgradeTutorialComplete", UpgradeTutorialComplete);
        v("CurrentInventoryTutorial", CurrentInventoryTutorial);
        v("InventoryTutorialsCompletion", InventoryTutorialsCompletion);
        v("SuperPunchTutorialComplete", SuperPunchTutorialComplete);
    }
};

} // namespace Brakka
