#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace Platform {

namespace {
std::vector<Animator*>& Enabled() {
    static std::vector<Animator*> animators;
    return animators;
}
} // namespace

void AnimationSystem::Add(Animator& animator) {
    auto& all = Enabled();
    if (std::find(all.begin(), all.end(), &animator) == all.end()) all.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    auto& all = Enabled();
    const auto it = std::find(all.begin(), all.end(), &animator);
    if (it != all.end()) all.erase(it);
}

void AnimationSystem::Advance(World& world, float deltaTime) {
    // Behaviours may switch animators on or off while the phase runs: walk a copy, held by weak
    // references, and skip any that stopped playing since the copy was taken.
    static std::vector<Ref<Animator>> snapshot;
    snapshot.clear();
    for (Animator* animator : Enabled()) {
        if (&animator->GetGameObject().GetWorld() == &world) snapshot.emplace_back(animator);
    }
    for (const Ref<Animator>& animator : snapshot) {
        if (animator && animator->IsActiveAndEnabled()) animator->Advance(deltaTime);
    }
}

} // namespace Platform
