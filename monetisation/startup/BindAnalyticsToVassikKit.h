#pragma once

#include "monetisation/startup/InitializationStep.h"
#include "platform/core/Fields.h"
#include "platform/sdk/SdkTypes.h"

#include <deque>

namespace Tovel::SdkInitialization {

// Forwards the analytics events the publisher kit raises to one outside SDK. Events that come
// before the SDK is ready wait, in arrival order, until it is.
class BindAnalyticsToVassikKit : public InitializationStep {
public:
    bool _logGameEvents = true;
    bool _logUaEvents = true;
    std::deque<Platform::Sdk::KitEvent> _gameQueue;
    std::deque<Platform::Sdk::KitEvent> _uaQueue;

    void Execute() override;
    virtual bool IsReadyToFireEvents() { return false; }
    virtual void LogEvent(const Platform::Sdk::KitEvent& /*event*/) {}

    void QueueAndTryFireGameEvent(const Platform::Sdk::KitEvent& event);
    void TryDequeueAndFireGameEvents();
    void QueueAndTryFireUA(const Platform::Sdk::KitEvent& event);
    void TryDequeueAndFireUA();
    // Forwards one event; what it throws is logged, so that the events after it still go.
    void LogEventSafe(const Platform::Sdk::KitEvent& event);

    static void Describe(Platform::Fields<BindAnalyticsToVassikKit>& f) {
        f.Add("_logGameEvents", &BindAnalyticsToVassikKit::_logGameEvents)
            .Add("_logUaEvents", &BindAnalyticsToVassikKit::_logUaEvents);
    }

private:
    void Drain(std::deque<Platform::Sdk::KitEvent>& queue);
    std::string TypeName() const;
};

} // namespace Tovel::SdkInitialization
