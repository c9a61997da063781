#include "presentation/healthbar/HealthbarHider.h"

namespace Brakka {

void HealthbarHider::Awake() {
    _states.Subscribe(
        this, _animator.Get(), [this](Brakka::HideHealthbar* s) { HideHealthbar(s); },
        [this](Brakka::HideHealthbar* s) { ShowHealthbar(s); });
}

void HealthbarHider::HideHealthbar(Brakka::HideHealthbar* state) {
    _currentState = state;
    if (auto* bar = _objectToHide.Get()) bar->SetActive(false);
}

void HealthbarHider::ShowHealthbar(Brakka::HideHealthbar* state) {
    // When hiding states overlap, leaving the older one keeps the bar hidden.
    if (state != _currentState.Get()) return;
    if (auto* bar = _objectToHide.Get()) bar->SetActive(true);
}

} // namespace Brakka
