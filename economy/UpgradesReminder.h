#pragma once

#include "economy/UpgradeComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <memory>

namespace Tovel::Activation {
class Activatable;
}

namespace Brakka {

// Points the player at the shop after repeated losses at a level, when an upgrade can be paid.
// The A key asks again.
class UpgradesReminder : public Platform::Component {
public:
    void Remind();

    void Start() override;
    void Update() override;

    static void Describe(Platform::Fields<UpgradesReminder>& f);

    int _remindAfterLevelLoses = 2;
    Platform::Ref<Tovel::Activation::Activatable> _activator;
    std::shared_ptr<UpgradeComponent> _damageUpgrade;
    std::shared_ptr<UpgradeComponent> _healthUpgrade;
};

} // namespace Brakka
