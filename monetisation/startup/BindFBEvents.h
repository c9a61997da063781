#pragma once

#include "monetisation/startup/BindAnalyticsToVassikKit.h"

namespace Tovel::SdkInitialization {

// Forwards kit events to the social SDK; what waited for its initialisation goes when it completes.
class BindFBEvents : public BindAnalyticsToVassikKit {
public:
    void Execute() override;
    bool IsReadyToFireEvents() override;
    void LogEvent(const Platform::Sdk::KitEvent& event) override;
    void FBInitialized();

    static void Describe(Platform::Fields<BindFBEvents>& f) {
        f.Inherit<BindAnalyticsToVassikKit>("BindAnalyticsToVassikKit");
    }
};

} // namespace Tovel::SdkInitialization
