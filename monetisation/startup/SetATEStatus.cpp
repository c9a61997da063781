/*
 * Listens to the kit and to one of the two social SDK events, chosen by _setAteOrder, and records
 * each arrival in a flag.
 */
#include "monetisation/startup/SetATEStatus.h"

#include "monetisation/startup/InitializeFacebook.h"
#include "platform/sdk/VassikKit.h"

namespace Tovel::SdkInitialization {

void SetATEStatus::Execute() {
    // Cleared before subscribing, so values from an earlier Execute do not carry over.
    _fbInitialized = false;
    _vassikKitInitialized = false;
    Platform::Sdk::VassikKit::OnInitialized().Subscribe(this, [this] { _vassikKitInitialized = true; });
    Platform::Event<>& fbEvent = _setAteOrder == SetAteOrder::OnFbInitComplete
                                     ? InitializeFacebook::OnInitialized()
                                     : InitializeFacebook::OnInitializeStarted();
    fbEvent.Subscribe(this, [this] { _fbInitialized = true; });
}

} // namespace Tovel::SdkInitialization
