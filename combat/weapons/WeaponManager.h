#pragma once

#include "combat/damage/DamageTriggerResizer.h"
#include "fighters/dash/DashToEnemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

#include <memory>
#include <string>

namespace Brakka {

// Arms a fighter: the weapon object goes onto the weapon bone, the fighter's reach grows to the
// weapon's range and its animator switches to the weapon's moves.
class WeaponManager : public Platform::Component {
public:
    // A dash shorter than this many weapon ranges would end inside the weapon's reach.
    static constexpr float DashDistancePerRange = 2.5f;

    // The copy of the weapon template, or null.
    Platform::GameObject* SetWeapon(const std::shared_ptr<Platform::Template>& weaponTemplate,
                                    const std::string& weaponTriggerName, float range);

    static void Describe(Platform::Fields<WeaponManager>& f);

    Platform::Ref<Platform::Animator> _unitAnimator;
    Platform::Ref<Platform::GameObject> _weaponParent;
    Platform::Ref<DamageTriggerResizer> _damageTrigger;
    Platform::Ref<DashToEnemy> _dashManager;
};

} // namespace Brakka
