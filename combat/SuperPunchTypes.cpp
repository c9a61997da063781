/*
 * Adds the super punch, weapon, item and trail types to the global type registry, so that they can
 * be looked up by string name. Components and plain objects go through different register calls,
 * and a new type needs the one that fits its kind.
 */
#include "combat/SuperPunchTypes.h"

#include "combat/items/ActivateItem.h"
#include "combat/items/ComboItem.h"
#include "combat/items/ItemsActivator.h"
#include "combat/superpunch/SuperPunchButton.h"
#include "combat/superpunch/SuperPunchHolder.h"
#include "combat/trails/ShowTrails.h"
#include "combat/trails/TrailsActivator.h"
#include "combat/weapons/PlayerWeaponizer.h"
#include "combat/weapons/UnitWeaponizer.h"
#include "combat/weapons/WeaponManager.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

void RegisterSuperPunchTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    registry.RegisterComponent<SuperPunchHolder>("SuperPunchHolder");
    registry.RegisterComponent<SuperPunchButton>("SuperPunchButton");

    registry.RegisterComponent<WeaponManager>("WeaponManager");
    registry.RegisterComponent<UnitWeaponizer>("UnitWeaponizer");
    registry.RegisterComponent<PlayerWeaponizer>("PlayerWeaponizer");

    registry.RegisterComponent<ComboItem>("ComboItem");
    registry.RegisterComponent<SpecialItemsActivator>("SpecialItemsActivator");
    // Registered as an object, unlike the two item components above, and ShowTrails differs from
    // TrailsActivator in the same way.
    registry.RegisterObject<ActivateItem>("ActivateItem");

    registry.RegisterComponent<TrailsActivator>("TrailsActivator");
    registry.RegisterObject<ShowTrails>("ShowTrails");
}

} // namespace Brakka
