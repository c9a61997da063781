#pragma once

#include "presentation/StateEvents.h"
#include "presentation/healthbar/HealthbarTracking.h"
#include "presentation/scene/ParentSwitcher.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// Moves the health bar under the switcher's new parent while the animator plays a state marked
// with HealthbarTracking (a bar that follows the hips of a flying fighter), and back after it.
class HealthbarTracker : public Platform::Component {
public:
    void SwitchToNew() {
        if (auto* switcher = _parentSwitcher.Get()) switcher->SwitchToNew();
    }
    void SwitchToBase() {
        if (auto* switcher = _parentSwitcher.Get()) switcher->SwitchToBase();
    }

    void Awake() override {
        _states.Subscribe(
            this, _animator.Get(), [this] { SwitchToNew(); }, [this] { SwitchToBase(); });
    }
    void OnDestroy() override { _states.Unsubscribe(); }
    static void Describe(Platform::Fields<HealthbarTracker>& f) {
        f.Add("_animator", &HealthbarTracker::_animator)
            .Add("_parentSwitcher", &HealthbarTracker::_parentSwitcher);
        f.Method("SwitchToNew", &HealthbarTracker::SwitchToNew)
            .Method("SwitchToBase", &HealthbarTracker::SwitchToBase);
    }

    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<ParentSwitcher> _parentSwitcher;

private:
    StateSubscriptions<HealthbarTracking> _states;
};

} // namespace Brakka
