#pragma once

#include "monetisation/startup/InitializationStep.h"
#include "platform/core/Fields.h"

namespace Tovel::SdkInitialization {

enum class SetAteOrder { OnFbInitStart = 0, OnFbInitComplete = 1 };

// Records when the kit and the social SDK are ready for the advertiser-tracking status; setting
// the status itself is not done on any platform the game ships to yet.
class SetATEStatus : public InitializationStep {
public:
    SetAteOrder _setAteOrder = SetAteOrder::OnFbInitComplete;
    bool _fbInitialized = false;
    bool _vassikKitInitialized = false;
    bool _ateIsSet = false;

    void Execute() override;
    void TrySetAteStatus() {}
    void SetATEStatusImmediate() {}

    static void Describe(Platform::Fields<SetATEStatus>& f) {
        f.Add("_setAteOrder", &SetATEStatus::_setAteOrder);
    }
};

} // namespace Tovel::SdkInitialization
