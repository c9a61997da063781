#include "platform/animation/AnimationSystem.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>

namespace Platform {

void AnimationSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) {
        _animators.push_back(&animator);
    }
}

void AnimationSystem::Remove(Animator& animator) {
    const auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it != _animators.end()) _animators.erase(it);
}

void AnimationSystem::Woke() {
    ++_woken;
    if (_animators.capacity() >= _woken) return;
    _animators.reserve(2 * _woken);
    _snapshot.reserve(2 * _woken);
}

void AnimationSystem::Gone() {
    if (_woken > 0) --_woken;
}

void AnimationSystem::OnAnimate(float deltaTime) {
    // Behaviours may switch animators on or off while the phase runs: walk a copy, held by weak
    // references, and skip any that stopped playing since the copy was taken.
    _snapshot.assign(_animators.begin(), _animators.end());
    for (const Ref<Animator>& animator : _snapshot) {
        if (animator && animator->IsActiveAndEnabled()) animator->Advance(deltaTime);
    }
}

void RegisterAnimationTypes() {
    TypeRegistry::Global().RegisterComponent<Animator>("Animator");
    Resources::RegisterLoader<AnimationClip>(&AnimationClip::LoadFromContent);
    Resources::RegisterLoader<AnimatorController>(&AnimatorController::LoadFromContent);
}

} // namespace Platform
