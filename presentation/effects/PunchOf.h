#pragma once

#include "combat/actions/PunchAction.h"
#include "combat/damage/AnimationDamage.h"
#include "combat/health/DamageArgs.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Transform.h"

#include <glm/geometric.hpp>

namespace Brakka {

// The punch behind a hit, when an animation's hit dealt it; null for any other damage.
inline PunchAction* PunchOf(const HealthSystems::DamageArgs& args) {
    auto* damage = dynamic_cast<AnimationDamage*>(args.DamageCauser());
    return damage ? damage->CurrentAction() : nullptr;
}

// Where a punch lands on the struck fighter: at the move's height over its feet.
inline Platform::Vector3 BlowPoint(const Platform::Transform& damaged, const PunchAction& punch) {
    return damaged.GetPosition() + Platform::Vector3(0, 1, 0) * punch.PunchHeight();
}

// The punch's direction, normalised, for the fighter that carries facing. The move's direction is
// authored for a fighter facing -z; one facing +z throws it mirrored.
inline Platform::Vector3 BlowDirection(const PunchAction& punch, const Platform::Transform& facing) {
    Platform::Vector3 direction = punch.PunchDirection();
    if (glm::dot(direction, direction) > 0) direction = glm::normalize(direction);
    if (facing.Forward().z >= 0) direction.z = -direction.z;
    return direction;
}

} // namespace Brakka
