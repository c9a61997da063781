/*
 * Turns a kit event into an attribution event of the same name with its parameters as texts. The
 * base class queues the events and asks here whether they may go.
 */
#include "monetisation/startup/BindAdjustEvents.h"

#include "monetisation/startup/InitializeAdjust.h"
#include "platform/sdk/AttributionSdk.h"

namespace Tovel::SdkInitialization {

namespace {
// Callback parameters are texts. A parameter without a value becomes an empty text.
std::string AsText(const Platform::Sdk::KitValue& value) {
    // Texts go out as they are, since their JSON form would add quotes; a number such as 5 takes
    // the JSON route below and becomes "5".
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (std::holds_alternative<std::monostate>(value)) return {};
    return Platform::Sdk::ToJson(value).dump();
}
} // namespace

bool BindAdjustEvents::IsReadyToFireEvents() {
    return InitializeAdjust::initialized;
}

void BindAdjustEvents::LogEvent(const Platform::Sdk::KitEvent& event) {
    Platform::Sdk::AttributionEvent attributionEvent(event.Name);
    for (const auto& [key, value] : event.Parameters)
        attributionEvent.AddCallbackParameter(key, AsText(value));
    Platform::Sdk::AttributionSdk::TrackEvent(attributionEvent);
}

} // namespace Tovel::SdkInitialization
