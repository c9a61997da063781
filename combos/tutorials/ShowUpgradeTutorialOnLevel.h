#pragma once

#include "utilities/activatable/ActivationAdapters.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// The shop lesson: on the start screen of one level of the player's progress, until an upgrade
// has been bought once, a timer shows the screen that points at the shop.
class ShowUpgradeTutorialOnLevel : public Platform::Component {
public:
    void CheckLevel();
    void TutorialCompleted();

    void OnEnable() override { CheckLevel(); }
    static void Describe(Platform::Fields<ShowUpgradeTutorialOnLevel>& f) {
        f.Add("_levelNumber", &ShowUpgradeTutorialOnLevel::_levelNumber)
            .Add("_target", &ShowUpgradeTutorialOnLevel::_target);
        f.Method("CheckLevel", &ShowUpgradeTutorialOnLevel::CheckLevel);
        f.Method("TutorialCompleted", &ShowUpgradeTutorialOnLevel::TutorialCompleted);
    }

    int _levelNumber = 0;
    Platform::Ref<Tovel::Activation::ActivationTimer> _target;
};

} // namespace Brakka
