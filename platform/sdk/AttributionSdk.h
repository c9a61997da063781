#pragma once

#include "platform/core/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace Platform::Sdk {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

const char* ToString(AttributionEnvironment environment);
const char* ToString(AttributionLogLevel level);

// How the attribution SDK is to start. The app token is a secret of the build: it is kept here
// and handed to the SDK, and never written to a log or a record.
class AttributionConfig {
public:
    AttributionConfig(std::string appToken, AttributionEnvironment environment, bool allowSuppressLogLevel);

    void SetLogLevel(AttributionLogLevel level) { _logLevel = level; }
    void SetSendInBackground(bool send) { _sendInBackground = send; }

    const std::string& AppToken() const { return _appToken; }
    AttributionEnvironment Environment() const { return _environment; }
    bool AllowSuppressLogLevel() const { return _allowSuppressLogLevel; }
    AttributionLogLevel LogLevel() const { return _logLevel; }
    bool SendInBackground() const { return _sendInBackground; }

private:
    std::string _appToken;
    AttributionEnvironment _environment;
    bool _allowSuppressLogLevel;
    AttributionLogLevel _logLevel = AttributionLogLevel::Info;
    bool _sendInBackground = false;
};

// One event for the attribution SDK: its event token and text callback parameters.
class AttributionEvent {
public:
    explicit AttributionEvent(std::string eventToken) : _eventToken(std::move(eventToken)) {}
    void AddCallbackParameter(const std::string& key, const std::string& value) {
        _callbackParameters.emplace_back(key, value);
    }
    const std::string& EventToken() const { return _eventToken; }
    const std::vector<std::pair<std::string, std::string>>& CallbackParameters() const {
        return _callbackParameters;
    }

private:
    std::string _eventToken;
    std::vector<std::pair<std::string, std::string>> _callbackParameters;
};

// The attribution SDK's scene component: the SDK keeps its object alive across scene loads, as it
// reports the application's lifecycle from there.
class AttributionSdkComponent : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

// The attribution SDK: started once with a configuration, then tracks events.
class AttributionSdk {
public:
    // Starts the SDK. It refuses an empty app token and a second start (logged, not thrown).
    static void Start(const AttributionConfig& config);
    static bool IsStarted();
    static AttributionEnvironment Environment();
    // Sends one event; before a start the event is dropped (with a warning, the first time).
    static void TrackEvent(const AttributionEvent& event);
    // The number of SDK components alive in the scenes.
    static int ComponentCount();
};

// Forgets everything (a fresh application run). Internal to the stand-ins.
void ResetAttributionSdk();

} // namespace Platform::Sdk
