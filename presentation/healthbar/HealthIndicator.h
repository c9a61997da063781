#pragma once

#include "combat/health/BrakkaHealthSystem.h"
#include "easing/EaseScale.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace Brakka {

// A fighter's health bar: the front fill jumps to the new health, the background drains down to
// it, the number shows the health rounded up, and every change pulses the bar.
class HealthIndicator : public Platform::Component {
public:
    // The listener of the health system's change event, with the new health.
    void UpdateIndicator(float health);
    // One frame of the background's drain.
    void HoldAnimation();

    float MaxHealth() const { return _maxHealth; }
    float Target() const { return _target; }
    bool NeedToAnimate() const { return _needToAnimate; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<HealthIndicator>& f);

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _healthSystem;
    Platform::Ref<Platform::UiImage> _fillImage;
    Platform::Ref<Platform::UiImage> _fillBackground;
    // The background loses a tenth of this of the full bar per second.
    float _animationSpeedCoef = 1;
    Platform::Ref<Tovel::EasingUtils::EaseScale> _easePulser;
    Platform::Ref<Platform::Text> _healthText;

private:
    Platform::Routine WaitForHealth();

    Platform::Ref<HealthSystems::BrakkaHealthSystem> _subscribed;
    float _maxHealth = 0;
    float _target = 1;
    bool _needToAnimate = false;
};

} // namespace Brakka
