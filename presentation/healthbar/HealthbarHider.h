/*
 * Switches an object off when the animator enters a marked state and on again when it leaves the
 * one entered last. Awake connects both methods to the state events, and OnDestroy disconnects
 * them.
 */
#pragma once

#include "presentation/StateEvents.h"
#include "presentation/healthbar/HideHealthbar.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace Brakka {

// Hides the health bar while the animator plays a state marked with HideHealthbar.
class HealthbarHider : public Platform::Component {
public:
    // The parameter type is qualified because this method's name hides the class of the same name
    // here.
    void HideHealthbar(Brakka::HideHealthbar* state);
    void ShowHealthbar(Brakka::HideHealthbar* state);

    void Awake() override;
    void OnDestroy() override { _states.Unsubscribe(); }
    static void Describe(Platform::Fields<HealthbarHider>& f) {
        f.Add("_animator", &HealthbarHider::_animator).Add("_objectToHide", &HealthbarHider::_objectToHide);
    }

    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Platform::GameObject> _objectToHide;

private:
    StateSubscriptions<Brakka::HideHealthbar> _states;
    Platform::Ref<Brakka::HideHealthbar> _currentState;
};

} // namespace Brakka
