#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

#include <vector>

namespace Brakka {

// On the win screen: after the designer's level numbers, offers a bonus level for a video, or
// for free.
class BonusLvlShowChecker : public Platform::Component {
public:
    void CheckNeedToShow();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<BonusLvlShowChecker>& f) {
        f.Add("_showFreeBonusAfterLvls", &BonusLvlShowChecker::_showFreeBonusAfterLvls)
            .Add("_showBonusAfterLvls", &BonusLvlShowChecker::_showBonusAfterLvls)
            .Add("OnNeedToShowBonus", &BonusLvlShowChecker::OnNeedToShowBonus);
        f.Method("CheckNeedToShow", &BonusLvlShowChecker::CheckNeedToShow);
    }

    std::vector<int> _showFreeBonusAfterLvls;
    std::vector<int> _showBonusAfterLvls;
    Platform::WiredEvent<> OnNeedToShowBonus;

private:
    bool _subscribed = false;
};

// Marks the current or next play as a bonus level as soon as it is created.
class BonusLvlActivator : public Platform::Component {
public:
    void Awake() override;
    static void Describe(Platform::Fields<BonusLvlActivator>&) {}
};

} // namespace Brakka
