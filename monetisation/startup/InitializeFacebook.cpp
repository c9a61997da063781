/*
 * Waits for the publisher kit and then brings up the social SDK in two stages. Execute subscribes
 * to the kit, the kit's event leads to InitFacebook, and the SDK's completion callback leads to
 * FBInitialized, which activates the app before it tells the listeners.
 */
#include "monetisation/startup/InitializeFacebook.h"

#include "platform/core/Log.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/sdk/VassikKit.h"

namespace Tovel::SdkInitialization {

bool InitializeFacebook::IsInitialized = false;

Platform::Event<>& InitializeFacebook::OnInitializeStarted() {
    static Platform::Event<> event;
    return event;
}

Platform::Event<>& InitializeFacebook::OnInitialized() {
    static Platform::Event<> event;
    return event;
}

void InitializeFacebook::Execute() {
    IsInitialized = false;
    Platform::Sdk::VassikKit::OnInitialized().Subscribe(this, [this] { InitFacebook(); });
}

void InitializeFacebook::InitFacebook() {
    // The subscription is dropped before anything else, so a later kit event does not start the
    // SDK a second time.
    Platform::Sdk::VassikKit::OnInitialized().Unsubscribe(this);
    // Someone else brought the SDK up: it is theirs, and this step announces nothing.
    if (Platform::Sdk::SocialSdk::IsInitialized()) return;
    Platform::Log::Info("FB initialization started");
    Platform::Sdk::SocialSdk::Init([this] { FBInitialized(); });
    OnInitializeStarted().Raise();
}

void InitializeFacebook::FBInitialized() {
    Platform::Log::Info("FB initialization complete");
    Platform::Sdk::SocialSdk::ActivateApp();
    // Set before the event is raised, so a listener that reads the flag already sees true.
    IsInitialized = true;
    OnInitialized().Raise();
}

void InitializeFacebook::ResetRunState() {
    IsInitialized = false;
    OnInitializeStarted().Clear();
    OnInitialized().Clear();
}

} // namespace Tovel::SdkInitialization
