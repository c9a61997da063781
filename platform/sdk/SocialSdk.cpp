/*
 * Runs a timed, one-time initialisation and holds the event calls back until it is done. Init only
 * records a due time and the callback; TickSocialSdk marks the shared state initialised once that
 * time has come, then calls back. ActivateApp and LogAppEvent write to the event log first and
 * throw if that has not happened yet.
 */
#include "platform/sdk/SocialSdk.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/SdkEventLog.h"
#include "platform/sdk/SdkRuntime.h"

#include <stdexcept>

namespace Platform::Sdk {

namespace {
constexpr const char* kSdk = "social";

struct SocialState {
    bool initialized = false;
    bool pending = false;
    double completeAt = 0;
    std::function<void()> onInitComplete;
};

SocialState& State() {
    static SocialState state;
    return state;
}

void RequireInitialized(const char* call) {
    if (!State().initialized)
        throw std::logic_error(std::string("Social SDK: ") + call + " before the initialisation completed");
}
} // namespace

bool SocialSdk::IsInitialized() {
    SdkEventLog::AppendQuery(kSdk, "isInitialized", State().initialized);
    return State().initialized;
}

void SocialSdk::Init(std::function<void()> onInitComplete) {
    SdkEventLog::Append(kSdk, "init");
    SocialState& s = State();
    // Covers the wait as well as the time after it, so a second call can't move completeAt or
    // replace the first callback.
    if (s.initialized || s.pending) {
        Log::Warning("Social SDK: Init was called before; only the first call counts");
        return;
    }
    s.pending = true;
    s.completeAt = Time::RealtimeSinceStartup() + SdkRuntime::Settings()._socialInitDelay;
    s.onInitComplete = std::move(onInitComplete);
}

void SocialSdk::ActivateApp() {
    SdkEventLog::Append(kSdk, "activateApp");
    RequireInitialized("ActivateApp");
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            const std::map<std::string, KitValue>& parameters) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        fields[key] = ToJson(value);
    SdkEventLog::Append(kSdk, "logAppEvent",
                        {{"name", name},
                         {"valueToSum", valueToSum ? nlohmann::ordered_json(*valueToSum) : nullptr},
                         {"parameters", fields}});
    RequireInitialized("LogAppEvent");
}

void TickSocialSdk() {
    SocialState& s = State();
    // The slack accepts a clock a rounding error short: due at 1.0, a reading of 0.999995
    // completes.
    if (!s.pending || Time::RealtimeSinceStartup() + 1e-5 < s.completeAt) return;
    s.pending = false;
    s.initialized = true;
    // Moved out after the flags are set, so the callback can call ActivateApp at once, and a
    // ResetSocialSdk inside it doesn't destroy the running function.
    auto callback = std::move(s.onInitComplete);
    s.onInitComplete = nullptr;
    SdkEventLog::Append(kSdk, "onInitComplete");
    if (callback) callback();
}

void ResetSocialSdk() {
    State() = SocialState{};
}

} // namespace Platform::Sdk
