#pragma once

#include "combat/trails/ShowTrails.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "utilities/activatable/Activatable.h"

#include <vector>

namespace Brakka {

// Switches a fighter's motion trails on while one of its trail states plays. The end of an
// earlier trail state does not cut the trails of a later one that has already begun.
class TrailsActivator : public Platform::Component {
public:
    void SetTrailsActive(bool isActive);
    void ActivateTrails(ShowTrails* state);
    void DeactivateTrails(ShowTrails* state);
    ShowTrails* CurrentState() const { return _currentState.Get(); }

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<TrailsActivator>& f);

    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Tovel::Activation::Activatable> _trailsMainActivatable;
    std::vector<Platform::Ref<ShowTrails>> _states;
    Platform::Ref<ShowTrails> _currentState;
};

} // namespace Brakka
