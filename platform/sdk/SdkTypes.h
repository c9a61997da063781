#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <variant>

namespace Platform::Sdk {

// A loosely typed value as the publisher kit takes it for levels, scores and event parameters.
// Empty stands for "no value" (a level event without a score).
using KitValue = std::variant<std::monostate, int, double, std::string>;

nlohmann::json ToJson(const KitValue& value);

// One analytics event as the kit hands it to its game-event and user-acquisition hooks.
struct KitEvent {
    std::string Name;
    std::map<std::string, KitValue> Parameters;
};

// The reward record of a rewarded video, as the mediation SDK reports it.
struct MediationReward {
    std::string Label;
    int Amount = 0;
};

enum class AdFormat { Interstitial, Rewarded, Banner };

const char* ToString(AdFormat format);

} // namespace Platform::Sdk
