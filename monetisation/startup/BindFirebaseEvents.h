#pragma once

#include "monetisation/startup/BindAnalyticsToVassikKit.h"

namespace Tovel::SdkInitialization {

// The third analytics target has no SDK in this game: its events are taken and dropped.
class BindFirebaseEvents : public BindAnalyticsToVassikKit {
public:
    bool IsReadyToFireEvents() override { return true; }
    void LogEvent(const Platform::Sdk::KitEvent& /*event*/) override {}

    static void Describe(Platform::Fields<BindFirebaseEvents>& f) {
        f.Inherit<BindAnalyticsToVassikKit>("BindAnalyticsToVassikKit");
    }
};

} // namespace Tovel::SdkInitialization
