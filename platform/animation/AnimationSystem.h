#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"

#include <vector>

namespace Platform {

class Animator;

// The frame's animation phase: advances every enabled animator, in the order they were enabled,
// by the frame's game time. Added to the engine by the first animator that is enabled.
class AnimationSystem : public EngineSystem {
public:
    void OnAnimate(float deltaTime) override;

    // Called by Animator when it is enabled, disabled or destroyed.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    // Called by Animator when it wakes and when it is destroyed: the lists keep room for every
    // woken animator, so that more of them on at once than ever before allocates nothing.
    void Woke();
    void Gone();
    int AnimatorCount() const { return static_cast<int>(_animators.size()); }

private:
    std::vector<Animator*> _animators;
    std::vector<Ref<Animator>> _snapshot;
    std::size_t _woken = 0;
};

// Registers the Animator component and the clip and controller loaders with the engine's
// type registry and resource store. Call once at start-up (again is harmless).
void RegisterAnimationTypes();

} // namespace Platform
