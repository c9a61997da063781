#pragma once

#include "platform/core/MathTypes.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace Platform {

class Collider;
class GameObject;
class Rigidbody;

// One point of a contact, in world space.
struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0}; // points from the other collider toward this one
    float separation = 0;    // negative when the shapes overlap
};

// A contact between two colliders, seen from one of them ("this") and describing the other.
struct Collision {
    Ref<Collider> collider;     // the other collider
    Ref<Collider> thisCollider; // the collider this notification is about
    Ref<Rigidbody> rigidbody;   // the other collider's body, if any
    Ref<GameObject> gameObject; // the other collider's object
    int layer = 0;              // the other object's layer
    std::string tag;            // the other object's tag
    // Total impulse the solver applied to this side during the step (newton-seconds).
    Vector3 impulse{0, 0, 0};
    Vector3 relativeVelocity{0, 0, 0}; // other's velocity minus this side's, at the first contact point
    std::vector<ContactPoint> contacts;
};

} // namespace Platform
