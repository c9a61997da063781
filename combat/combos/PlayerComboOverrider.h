#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <vector>

namespace Brakka {

// Replaces the player's equipped combos for the current level, without saving.
class PlayerComboOverrider : public Platform::Component {
public:
    void OverridePlayerCombos();

    void Start() override { OverridePlayerCombos(); }
    static void Describe(Platform::Fields<PlayerComboOverrider>& f) {
        f.Add("_combosToOverride", &PlayerComboOverrider::_combosToOverride);
        f.Method("OverridePlayerCombos", &PlayerComboOverrider::OverridePlayerCombos);
    }

    std::vector<int> _combosToOverride;
};

} // namespace Brakka
