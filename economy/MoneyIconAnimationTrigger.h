#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

// Pulses the money icon: its animation is wired to OnAnimationTriggered.
class MoneyIconAnimationTrigger : public Platform::Component {
public:
    Platform::WiredEvent<> OnAnimationTriggered;

    // The first trigger created in the scene.
    static MoneyIconAnimationTrigger* Instance();
    void TriggerAnimation() { OnAnimationTriggered.Invoke(); }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<MoneyIconAnimationTrigger>& f) {
        f.Add("OnAnimationTriggered", &MoneyIconAnimationTrigger::OnAnimationTriggered);
        f.Method("TriggerAnimation", &MoneyIconAnimationTrigger::TriggerAnimation);
    }
};

} // namespace Brakka
