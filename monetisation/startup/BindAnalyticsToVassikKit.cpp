/*
 * Receives the kit's game and UA events, puts each in the queue of its kind and drains that queue
 * when the subclass says its SDK is ready. Subclasses supply IsReadyToFireEvents and LogEvent.
 * Order is kept within a queue, not between the two.
 */
#include "monetisation/startup/BindAnalyticsToVassikKit.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/sdk/VassikKit.h"

#include <exception>
#include <typeindex>

namespace Tovel::SdkInitialization {

using Platform::Sdk::KitEvent;

void BindAnalyticsToVassikKit::Execute() {
    // The handlers hold a bare this, so the step has to stay alive while it is subscribed.
    Platform::Sdk::VassikKit::OnGameEvent().Subscribe(
        this, [this](const KitEvent& event) { QueueAndTryFireGameEvent(event); });
    Platform::Sdk::VassikKit::OnUaEvent().Subscribe(
        this, [this](const KitEvent& event) { QueueAndTryFireUA(event); });
}

void BindAnalyticsToVassikKit::QueueAndTryFireGameEvent(const KitEvent& event) {
    // With the switch off the event is dropped, not kept for later.
    if (!_logGameEvents) return;
    _gameQueue.push_back(event);
    TryDequeueAndFireGameEvents();
}

void BindAnalyticsToVassikKit::TryDequeueAndFireGameEvents() {
    // When the SDK is not ready the queue is left untouched. The switch is tested again because
    // subclasses also call this directly.
    if (_logGameEvents && IsReadyToFireEvents()) Drain(_gameQueue);
}

void BindAnalyticsToVassikKit::QueueAndTryFireUA(const KitEvent& event) {
    if (!_logUaEvents) return;
    _uaQueue.push_back(event);
    TryDequeueAndFireUA();
}

void BindAnalyticsToVassikKit::TryDequeueAndFireUA() {
    if (_logUaEvents && IsReadyToFireEvents()) Drain(_uaQueue);
}

void BindAnalyticsToVassikKit::Drain(std::deque<KitEvent>& queue) {
    // Emptiness is tested afresh each round, so an event queued during forwarding is sent as well.
    while (!queue.empty()) {
        // Out of the queue before forwarding: an event that throws is not tried again.
        KitEvent event = std::move(queue.front());
        queue.pop_front();
        LogEventSafe(event);
    }
}

void BindAnalyticsToVassikKit::LogEventSafe(const KitEvent& event) {
    std::string problem;
    try {
        LogEvent(event);
        return;
    } catch (const std::exception& e) {
        problem = e.what();
    } catch (...) {
        problem = "unknown exception";
    }
    Platform::Log::Error("AnalyticsBinder::" + TypeName() + ": Exception on Log Event: " + problem);
}

std::string BindAnalyticsToVassikKit::TypeName() const {
    // typeid(*this) gives the concrete subclass, so the log names the binder that failed; an
    // unregistered type gets the base name.
    if (const auto* info = Platform::TypeRegistry::Global().Find(std::type_index(typeid(*this))))
        return info->name;
    return "BindAnalyticsToVassikKit";
}

} // namespace Tovel::SdkInitialization
