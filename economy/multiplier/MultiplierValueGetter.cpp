/*
 * Turns the arrow's rotation into the multiplier of the section beneath it and publishes that
 * value every frame, changed or not; the video reward moves only when ApplyValue multiplies the
 * last value read by the plain reward.
 */
#include "economy/multiplier/MultiplierValueGetter.h"

#include "economy/reward/MoneyAddSettings.h"

#include "platform/core/Transform.h"

namespace Brakka {

void MultiplierValueGetter::GetValue() {
    const MultiplierSections* sections = _sections.Get();
    const MultiplierArrowHolder* arrow = _arrowHolder.Get();
    if (!sections || !arrow) return;
    const float angle = ArrowAngle(arrow->GetTransform().GetEulerAngles().z);
    _section = sections->GetSectionByAngle(angle);
    if (!_section) return;
    _value = _section->Multiplier();
    OnValueChanged.Invoke(_value);
}

void MultiplierValueGetter::ApplyValue() {
    MoneyAddSettings::MoneyToAddByRV = _value * MoneyAddSettings::MoneyToAdd;
}

} // namespace Brakka
