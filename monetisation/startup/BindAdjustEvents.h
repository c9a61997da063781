#pragma once

#include "monetisation/startup/BindAnalyticsToVassikKit.h"

namespace Tovel::SdkInitialization {

// Forwards kit events to the attribution SDK, once its start has been attempted.
class BindAdjustEvents : public BindAnalyticsToVassikKit {
public:
    bool IsReadyToFireEvents() override;
    void LogEvent(const Platform::Sdk::KitEvent& event) override;

    static void Describe(Platform::Fields<BindAdjustEvents>& f) {
        f.Inherit<BindAnalyticsToVassikKit>("BindAnalyticsToVassikKit");
    }
};

} // namespace Tovel::SdkInitialization
