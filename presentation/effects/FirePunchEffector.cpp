#include "presentation/effects/FirePunchEffector.h"

#include "platform/core/GameObject.h"

namespace Brakka {

void FirePunchEffector::Awake() {
    _states.Subscribe(
        this, _animator.Get(), [this](FirePunch* s) { EnableEffect(s); },
        [this](FirePunch* s) { DisableEffect(s); });
    // The effects wake only at the first fire punch: their particles get their room now.
    for (auto& effect : _effects) {
        if (auto* e = effect.Get()) e->ReserveParticles();
    }
}

void FirePunchEffector::EnableEffect(FirePunch* state) {
    _currentState = state;
    SetEffectsActive(true);
}

void FirePunchEffector::DisableEffect(FirePunch* state) {
    if (state == _currentState.Get()) SetEffectsActive(false);
}

void FirePunchEffector::SetEffectsActive(bool active) {
    for (auto& effect : _effects) {
        if (auto* e = effect.Get()) e->GetGameObject().SetActive(active);
    }
}

} // namespace Brakka
