/*
 * Drives a health bar from the health system's change event. Awake subscribes, while Start runs a
 * routine that waits until the health is initialised, stores the maximum and draws the first
 * value. UpdateIndicator sets the front fill and the number at once and leaves a target; Update
 * then drains the background toward it, frame by frame, until _needToAnimate is cleared.
 */
#include "presentation/healthbar/HealthIndicator.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Brakka {

void HealthIndicator::Describe(Platform::Fields<HealthIndicator>& f) {
    f.Add("_healthSystem", &HealthIndicator::_healthSystem)
        .Add("_fillImage", &HealthIndicator::_fillImage)
        .Add("_fillBackground", &HealthIndicator::_fillBackground)
        .Add("_animationSpeedCoef", &HealthIndicator::_animationSpeedCoef)
        .Add("_easePulser", &HealthIndicator::_easePulser)
        .Add("_healthText", &HealthIndicator::_healthText);
    f.Method("UpdateIndicator", &HealthIndicator::UpdateIndicator);
}

void HealthIndicator::Awake() {
    if (auto* health = _healthSystem.Get()) {
        health->OnHealthChanged.AddListener([this](float value) { UpdateIndicator(value); }, this);
        _subscribed = health;
    }
}

void HealthIndicator::OnDestroy() {
    if (auto* health = _subscribed.Get()) health->OnHealthChanged.RemoveListener(this);
}

void HealthIndicator::Start() {
    StartRoutine(WaitForHealth());
}

Platform::Routine HealthIndicator::WaitForHealth() {
    // A missing health system also ends the wait, so the routine does not hang; that is why the
    // reference is read and tested again below.
    co_await Platform::Wait::Until([this] {
        const auto* health = _healthSystem.Get();
        return !health || health->IsInitialized();
    });
    auto* health = _healthSystem.Get();
    if (!health) co_return;
    // Taken once: a later change of the maximum (an upgrade) shows on the next play.
    _maxHealth = health->MaxHealth();
    UpdateIndicator(health->Health());
}

void HealthIndicator::UpdateIndicator(float health) {
    // Before the maximum is known (a hit in the very first frame) the bar stays full.
    _target = _maxHealth > 0 ? std::clamp(health / _maxHealth, 0.0f, 1.0f) : 1.0f;
    if (auto* pulser = _easePulser.Get()) pulser->TryExecute(true);
    if (auto* fill = _fillImage.Get()) fill->SetFillAmount(_target);
    // Rounding up keeps a living fighter from showing 0: a health of 0.3 reads as 1.
    if (auto* text = _healthText.Get())
        text->SetText(std::to_string(static_cast<long long>(std::ceil(health))));
    _needToAnimate = true;
}

void HealthIndicator::Update() {
    if (_needToAnimate) HoldAnimation();
}

void HealthIndicator::HoldAnimation() {
    auto* background = _fillBackground.Get();
    if (!background) {
        _needToAnimate = false;
        return;
    }
    // With a coefficient of 1 the fill loses 0.1 per second, so a drop from 1.0 to 0.5 takes five
    // seconds.
    const float drained =
        background->GetFillAmount() - _animationSpeedCoef / 10.0f * Platform::Time::DeltaTime();
    // Stops exactly on the target instead of passing it. After healing the target lies above the
    // background, so the background jumps up to it in one frame.
    if (drained <= _target) {
        background->SetFillAmount(_target);
        _needToAnimate = false;
    } else {
        background->SetFillAmount(drained);
    }
}

} // namespace Brakka
