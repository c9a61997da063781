#pragma once

#include "presentation/StateEvents.h"
#include "presentation/effects/FirePunch.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/ParticleSystem.h"

#include <vector>

namespace Brakka {

// Keeps the fire effects burning while the animator plays a FirePunch state; overlapping fire
// states burn until the most recently entered one ends.
class FirePunchEffector : public Platform::Component {
public:
    void EnableEffect(FirePunch* state);
    void DisableEffect(FirePunch* state);

    void Awake() override;
    void OnDestroy() override { _states.Unsubscribe(); }
    static void Describe(Platform::Fields<FirePunchEffector>& f) {
        f.Add("_animator", &FirePunchEffector::_animator).Add("_effects", &FirePunchEffector::_effects);
    }

    Platform::Ref<Platform::Animator> _animator;
    std::vector<Platform::Ref<Platform::ParticleSystem>> _effects;

private:
    void SetEffectsActive(bool active);

    StateSubscriptions<FirePunch> _states;
    Platform::Ref<FirePunch> _currentState;
};

} // namespace Brakka
