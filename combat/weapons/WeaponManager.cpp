/*
 * Applies a weapon to a fighter in one call: it adjusts the reach, the dash distance and the
 * animator, then instantiates the template. Each of the first three steps is skipped on its own
 * when its reference is unset.
 */
#include "combat/weapons/WeaponManager.h"

#include "platform/core/ContentLoader.h"

namespace Brakka {

void WeaponManager::Describe(Platform::Fields<WeaponManager>& f) {
    f.Add("_unitAnimator", &WeaponManager::_unitAnimator)
        .Add("_weaponParent", &WeaponManager::_weaponParent)
        .Add("_damageTrigger", &WeaponManager::_damageTrigger)
        .Add("_dashManager", &WeaponManager::_dashManager);
}

Platform::GameObject* WeaponManager::SetWeapon(const std::shared_ptr<Platform::Template>& weaponTemplate,
                                               const std::string& weaponTriggerName, float range) {
    if (DamageTriggerResizer* trigger = _damageTrigger.Get()) trigger->Resize(range);
    // A range of 2 gives a minimum dash distance of 2 * 2.5 = 5.
    if (DashToEnemy* dash = _dashManager.Get()) dash->SetDashMinDistance(range * DashDistancePerRange);
    if (Platform::Animator* animator = _unitAnimator.Get()) animator->SetBool(weaponTriggerName, true);
    // Comes after the other steps, so a fighter without a weapon object still gets the range and
    // the moves.
    if (!weaponTemplate) return nullptr;
    Platform::GameObject* parent = _weaponParent.Get();
    // Without a weapon parent the copy hangs on this component's own transform.
    return Platform::Instantiate(weaponTemplate, parent ? &parent->GetTransform() : &GetTransform());
}

} // namespace Brakka
