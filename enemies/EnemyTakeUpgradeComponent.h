#pragma once

#include "fighters/Unit.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

class Unit;

// Applies the saved enemy coefficients to its enemy's config when it starts, then sets the
// enemy's health up again from it. The config is shared by the kind, so the last enemy of a kind
// to start decides for all of them.
class EnemyTakeUpgradeComponent : public Platform::Component {
public:
    void Start() override;

    static void Describe(Platform::Fields<EnemyTakeUpgradeComponent>& f) {
        f.Add("_unit", &EnemyTakeUpgradeComponent::_unit)
            .Add("_takeUpgrade", &EnemyTakeUpgradeComponent::_takeUpgrade);
    }

    Platform::Ref<Unit> _unit;
    bool _takeUpgrade = true;
};

} // namespace Brakka
