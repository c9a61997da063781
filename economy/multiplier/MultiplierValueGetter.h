#pragma once

#include "economy/multiplier/MultiplierSections.h"
#include "economy/reward/MoneyAddSettings.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

#include <optional>

namespace Brakka {

// Reads the section under the arrow after every frame's updates.
class MultiplierValueGetter : public Platform::Component {
public:
    int Value() const { return _value; }
    const MultiplierSection* Section() const { return _section; }
    void GetValue();
    // The video reward becomes the multiplier under the arrow times the plain reward.
    void ApplyValue();
    // The arrow's angle as the sections' borders measure it: its world z rotation less a turn.
    static float ArrowAngle(float worldZ) { return worldZ - 360.0f; }

    void LateUpdate() override { GetValue(); }

    static void Describe(Platform::Fields<MultiplierValueGetter>& f) {
        f.Add("_sections", &MultiplierValueGetter::_sections)
            .Add("_arrowHolder", &MultiplierValueGetter::_arrowHolder)
            .Add("_moneyAdder", &MultiplierValueGetter::_moneyAdder)
            .Add("OnValueChanged", &MultiplierValueGetter::OnValueChanged);
        f.Method("ApplyValue", &MultiplierValueGetter::ApplyValue);
    }

    Platform::Ref<MultiplierSections> _sections;
    Platform::Ref<MultiplierArrowHolder> _arrowHolder;
    // A designer reference that nothing reads.
    Platform::Ref<MoneyAddSettings> _moneyAdder;
    Platform::WiredEvent<int> OnValueChanged;

private:
    const MultiplierSection* _section = nullptr;
    int _value = 0;
};

} // namespace Brakka
