/*
 * Keeps the state of one attribution session and writes the calls it receives to SdkEventLog, with
 * notices going to Log. Start, TrackEvent and the component hooks share a single function-local
 * state. Start has to succeed before TrackEvent marks its records as sent, yet both calls are
 * recorded even when they have no other effect. ResetAttributionSdk puts everything back to its
 * defaults except the count of components.
 */
#include "platform/sdk/AttributionSdk.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/SdkEventLog.h"

namespace Platform::Sdk {

namespace {
constexpr const char* kSdk = "attribution";

struct AttributionState {
    bool started = false;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    int components = 0;
    bool warnedDropped = false;
};

// Constructed on the first call, so code that runs during static initialisation finds it ready
// too.
AttributionState& State() {
    static AttributionState state;
    return state;
}
} // namespace

const char* ToString(AttributionEnvironment environment) {
    return environment == AttributionEnvironment::Sandbox ? "sandbox" : "production";
}

const char* ToString(AttributionLogLevel level) {
    switch (level) {
    case AttributionLogLevel::Verbose:
        return "verbose";
    case AttributionLogLevel::Debug:
        return "debug";
    case AttributionLogLevel::Info:
        return "info";
    case AttributionLogLevel::Warn:
        return "warn";
    case AttributionLogLevel::Error:
        return "error";
    case AttributionLogLevel::Assert:
        return "assert";
    case AttributionLogLevel::Suppress:
        return "suppress";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

AttributionConfig::AttributionConfig(std::string appToken, AttributionEnvironment environment,
                                     bool allowSuppressLogLevel)
    : _appToken(std::move(appToken)), _environment(environment),
      _allowSuppressLogLevel(allowSuppressLogLevel) {}

void AttributionSdkComponent::Awake() {
    // Must stay paired with the decrement in OnDestroy, or ComponentCount drifts.
    ++State().components;
    GetGameObject().GetWorld().DontDestroyOnLoad(GetGameObject());
}

void AttributionSdkComponent::OnDestroy() {
    --State().components;
}

// The record is appended ahead of both checks, so a refused start appears in the log as well. The
// started check comes first: a second start with an empty token gives the warning, not the error,
// and leaves the first environment in place.
void AttributionSdk::Start(const AttributionConfig& config) {
    // The token goes into the record under a secret field's name, which the record hides.
    SdkEventLog::Append(kSdk, "start",
                        {{"appToken", config.AppToken()},
                         {"environment", ToString(config.Environment())},
                         {"allowSuppressLogLevel", config.AllowSuppressLogLevel()},
                         {"logLevel", ToString(config.LogLevel())},
                         {"sendInBackground", config.SendInBackground()}});
    AttributionState& s = State();
    if (s.started) {
        Log::Warning("Attribution SDK: already started; the second start is ignored");
        return;
    }
    if (config.AppToken().empty()) {
        Log::Error("Attribution SDK: missing app token; not started");
        return;
    }
    s.started = true;
    // Stored only on success; until then Environment() answers Production.
    s.environment = config.Environment();
}

bool AttributionSdk::IsStarted() {
    return State().started;
}

AttributionEnvironment AttributionSdk::Environment() {
    return State().environment;
}

void AttributionSdk::TrackEvent(const AttributionEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    // A repeated key keeps its last value: adding level=1 and then level=2 records only "2".
    for (const auto& [key, value] : event.CallbackParameters())
        parameters[key] = value;
    const bool started = State().started;
    SdkEventLog::Append(
        kSdk, "trackEvent",
        {{"event", event.EventToken()}, {"callbackParameters", parameters}, {"sent", started}});
    // Once per run, and only as information: on a desktop the SDK never starts by design, and every
    // record above says "sent": false already.
    if (!started && !State().warnedDropped) {
        State().warnedDropped = true;
        Log::Info("Attribution SDK: not started; events are dropped until it starts");
    }
}

int AttributionSdk::ComponentCount() {
    return State().components;
}

void ResetAttributionSdk() {
    // Carried over the reset because living components still decrement later: with two alive, a
    // zeroed count would end at -2.
    const int components = State().components;
    State() = AttributionState{};
    State().components = components; // components count themselves out as their objects go
}

} // namespace Platform::Sdk
