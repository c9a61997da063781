#pragma once

#include "combat/combos/ComboManager.h"
#include "enemies/seams/EnemyCombat.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// Hands an enemy's punch decisions to the combo manager on the same fighter, the entry the
// player's taps use too.
class EnemyComboInput : public Platform::Component, public EnemyPunchInput {
public:
    void PunchInput(EnemyInputArea side) override;

    static void Describe(Platform::Fields<EnemyComboInput>& f) {
        f.Add("_comboManager", &EnemyComboInput::_comboManager);
    }

    Platform::Ref<ComboManager> _comboManager;
};

} // namespace Brakka
