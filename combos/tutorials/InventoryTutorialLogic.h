#pragma once

#include "combos/tutorials/TutorialScreens.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"
#include "platform/core/WiredEvent.h"

#include <vector>

namespace Brakka {

class ComboInventory;

// The combo editor's tutorials: step-by-step screens, one tutorial per play at most and in order,
// each shown once the player has more unlocked combos than its number and a combo to drag. The
// save record keeps which are done (CurrentInventoryTutorial, InventoryTutorialsCompletion).
class InventoryTutorialLogic : public Platform::Component {
public:
    // Bound to the editor's open event.
    void StartTutorial();
    // Bound to the screens' buttons and to the tutorial icon's successful drag.
    void GoToNextStep();
    void CompleteTutorial();

    bool Started() const { return _started; }
    bool Completed() const { return _completed; }
    int CurrentTutorialNumber() const { return _currentTutorialNumber; }

    void Awake() override;
    static void Describe(Platform::Fields<InventoryTutorialLogic>& f);
    static void Validate(InventoryTutorialLogic& logic, Platform::LoadContext& ctx);

    Platform::Ref<ComboInventory> _inventory;
    std::vector<TutorialScreens> _tutorialScreens;
    Platform::WiredEvent<> OnTutorialCompleted;

private:
    TutorialScreens* RunningTutorial();
    bool InventoryHasCombo() const;

    int _currentTutorialNumber = 0;
    bool _started = false;
    bool _completed = false;
};

} // namespace Brakka
