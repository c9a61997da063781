/*
 * Converts loosely typed kit values to JSON and advert formats to lowercase names.
 */
#include "platform/sdk/SdkTypes.h"

namespace Platform::Sdk {

nlohmann::json ToJson(const KitValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using V = std::decay_t<decltype(v)>;
            // Chosen at compile time for each alternative: an empty value becomes null, while 3
            // stays an integer and 3.5 a floating-point number.
            if constexpr (std::is_same_v<V, std::monostate>) {
                return nullptr;
            } else {
                return v;
            }
        },
        value);
}

const char* ToString(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::Banner:
        return "banner";
    }
    return "unknown";
}

} // namespace Platform::Sdk
