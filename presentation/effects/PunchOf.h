#pragma once

#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/health/DamageArgs.h"

namespace Brakka {

// The punch behind a hit, when an animation's hit dealt it; null for any other damage.
inline PunchAction* PunchOf(const HealthSystems::DamageArgs& args) {
    auto* damage = dynamic_cast<AnimationDamage*>(args.DamageCauser());
    return damage ? damage->CurrentAction() : nullptr;
}

} // namespace Brakka
