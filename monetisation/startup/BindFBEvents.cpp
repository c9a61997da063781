/*
 * Sends kit events to the social SDK under their own names and parameters. Events that come before
 * InitializeFacebook is done wait in the base class's queues, and FBInitialized empties them.
 */
#include "monetisation/startup/BindFBEvents.h"

#include "monetisation/startup/InitializeFacebook.h"
#include "platform/sdk/SocialSdk.h"

namespace Tovel::SdkInitialization {

void BindFBEvents::Execute() {
    BindAnalyticsToVassikKit::Execute();
    InitializeFacebook::OnInitialized().Subscribe(this, [this] { FBInitialized(); });
}

bool BindFBEvents::IsReadyToFireEvents() {
    return InitializeFacebook::IsInitialized;
}

void BindFBEvents::LogEvent(const Platform::Sdk::KitEvent& event) {
    Platform::Sdk::SocialSdk::LogAppEvent(event.Name, 1.0f, event.Parameters);
}

void BindFBEvents::FBInitialized() {
    // Unsubscribed first, as one notice is enough.
    InitializeFacebook::OnInitialized().Unsubscribe(this);
    // Waiting game events all go before waiting UA events, whichever came first.
    TryDequeueAndFireGameEvents();
    TryDequeueAndFireUA();
}

} // namespace Tovel::SdkInitialization
