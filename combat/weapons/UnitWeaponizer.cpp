/*
 * Forwards a configured weapon template, animator parameter and range to the WeaponManager found
 * under a unit object. Weaponize can run by itself on enable, or be called later once
 * SetUnitObject has supplied the unit.
 */
#include "combat/weapons/UnitWeaponizer.h"

#include "combat/ContentChecks.h"
#include "combat/weapons/WeaponManager.h"

namespace Brakka {

void UnitWeaponizer::Describe(Platform::Fields<UnitWeaponizer>& f) {
    f.Add("_unitObject", &UnitWeaponizer::_unitObject)
        .Add("_weaponTemplate", &UnitWeaponizer::_weaponTemplate)
        .Add("_range", &UnitWeaponizer::_range)
        .Add("_animatorTriggerName", &UnitWeaponizer::_animatorTriggerName)
        .Add("_executeOnEnable", &UnitWeaponizer::_executeOnEnable);
    f.Method("Weaponize", &UnitWeaponizer::Weaponize);
}

// A range of 0 is allowed; a negative one would give a negative reach and dash distance.
void UnitWeaponizer::Validate(UnitWeaponizer& c, Platform::LoadContext& ctx) {
    ContentChecks::RequireNotNegative(ctx, "_range", c._range);
}

void UnitWeaponizer::OnEnable() {
    if (_executeOnEnable) Weaponize();
}

void UnitWeaponizer::Weaponize() {
    Platform::GameObject* unit = _unitObject.Get();
    // With no unit yet, an early call has no effect and a later one can still arm it.
    if (!unit) return;
    if (WeaponManager* manager = unit->GetComponentInChildren<WeaponManager>(true))
        manager->SetWeapon(_weaponTemplate, _animatorTriggerName, _range);
}

} // namespace Brakka
