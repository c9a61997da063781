/*
 * Subscribes to the animator's ShowTrails states and switches the trails on when one starts and
 * off when that same one ends. The most recently started state is remembered, because a fade can
 * overlap two of them.
 */
#include "combat/trails/TrailsActivator.h"

namespace Brakka {

void TrailsActivator::Describe(Platform::Fields<TrailsActivator>& f) {
    f.Add("_animator", &TrailsActivator::_animator)
        .Add("_trailsMainActivatable", &TrailsActivator::_trailsMainActivatable);
    f.Method("SetTrailsActive", &TrailsActivator::SetTrailsActive);
}

void TrailsActivator::Awake() {
    Platform::Animator* animator = _animator.Get();
    if (!animator) return;
    for (ShowTrails* state : animator->GetBehaviours<ShowTrails>()) {
        state->OnStateStart.Subscribe(this, [this](ShowTrails* s) { ActivateTrails(s); });
        state->OnStateEnd.Subscribe(this, [this](ShowTrails* s) { DeactivateTrails(s); });
        // Kept so that OnDestroy can unsubscribe from these same states without asking the
        // animator again; states already gone are skipped there.
        _states.emplace_back(state);
    }
}

void TrailsActivator::OnDestroy() {
    for (const auto& entry : _states) {
        if (ShowTrails* state = entry.Get()) {
            state->OnStateStart.Unsubscribe(this);
            state->OnStateEnd.Unsubscribe(this);
        }
    }
    _states.clear();
}

void TrailsActivator::ActivateTrails(ShowTrails* state) {
    _currentState = state;
    SetTrailsActive(true);
}

void TrailsActivator::DeactivateTrails(ShowTrails* state) {
    // When A fades into B, B can start before A ends: A's end is then ignored, since B is current,
    // and the trails stay on until B ends.
    if (state != _currentState.Get()) return;
    SetTrailsActive(false);
}

void TrailsActivator::SetTrailsActive(bool isActive) {
    if (auto* trails = _trailsMainActivatable.Get()) trails->SetActive(isActive);
}

} // namespace Brakka
