/*
 * Compares the number of unlocked combos with a threshold and raises an event when the button is
 * due. It only signals the positive case: when a check fails nothing is raised, so hiding the
 * button is up to others.
 */
#pragma once

#include "combat/combos/ComboSequenceHandler.h"
#include "flow/LevelSequencer.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

// Shows the editor's button once the player has combos to arrange, never in a bonus play.
class ComboEditButton : public Platform::Component {
public:
    // The caller's flag can only veto; true still leaves the handler, bonus and count checks to
    // pass.
    void CheckNeedToShow(bool needToShow) {
        const ComboSequenceHandler* handler = ComboSequenceHandler::Instance();
        if (!needToShow || !handler || BonusLvlManager::BonusLvlActivated) return;
        // The bound is inclusive: with the default of 2, one unlocked combo raises nothing and the
        // second one does.
        if (handler->UnlockedComboCount() >= _showInventoryAfterCombosUnlockedCount) OnNeedToShow.Invoke();
    }

    static void Describe(Platform::Fields<ComboEditButton>& f) {
        f.Add("_showInventoryAfterCombosUnlockedCount",
              &ComboEditButton::_showInventoryAfterCombosUnlockedCount)
            .Add("OnNeedToShow", &ComboEditButton::OnNeedToShow);
        f.Method("CheckNeedToShow", &ComboEditButton::CheckNeedToShow);
    }

    int _showInventoryAfterCombosUnlockedCount = 2;
    Platform::WiredEvent<> OnNeedToShow;
};

} // namespace Brakka
