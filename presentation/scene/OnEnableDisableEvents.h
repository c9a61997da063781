#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

// Tells the scene when it is switched on and off.
class OnEnableDisableEvents : public Platform::Component {
public:
    void OnEnable() override { OnEnbaled.Invoke(); }
    void OnDisable() override { OnDisabled.Invoke(); }
    static void Describe(Platform::Fields<OnEnableDisableEvents>& f) {
        f.Add("OnEnbaled", &OnEnableDisableEvents::OnEnbaled)
            .Add("OnDisabled", &OnEnableDisableEvents::OnDisabled);
    }

    Platform::WiredEvent<> OnEnbaled;
    Platform::WiredEvent<> OnDisabled;
};

} // namespace Brakka
