#pragma once

#include <vector>

namespace Platform {

class Animator;
class World;

// The frame's animation phase: advances every enabled animator of a world, in the order they were
// enabled, by the frame's game time.
class AnimationSystem {
public:
    static void Advance(World& world, float deltaTime);
    // Called by Animator when it is enabled, disabled or destroyed.
    static void Add(Animator& animator);
    static void Remove(Animator& animator);
};

} // namespace Platform
