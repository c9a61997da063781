#pragma once

#include <cstdint>

namespace Platform {

// How AddForce and its relatives treat their vector.
enum class ForceMode : std::int32_t {
    Force = 0,          // continuous force (newtons), integrated over the next step, uses the mass
    Impulse = 1,        // instant change of momentum, uses the mass
    VelocityChange = 2, // instant change of velocity, ignores the mass
    Acceleration = 5,   // continuous acceleration, ignores the mass
};

// Axes along or around which a body may not move. Bit flags; combine with |.
enum class RigidbodyConstraints : std::int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}

// Whether a query (a ray cast) reports trigger colliders.
enum class QueryTriggerInteraction : std::int32_t {
    UseGlobal = 0, // Physics::QueriesHitTriggers() decides
    Ignore = 1,
    Collide = 2,
};

// Axis of a capsule's length, in its object's local space.
enum class CapsuleDirection : std::int32_t { X = 0, Y = 1, Z = 2 };

} // namespace Platform
