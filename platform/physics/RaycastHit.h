#pragma once

#include "platform/core/MathTypes.h"

namespace Platform {

class Collider;
class Rigidbody;

// One hit of a ray cast. The pointers are valid until objects are next destroyed.
struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the body the collider belongs to, if any
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
};

} // namespace Platform
