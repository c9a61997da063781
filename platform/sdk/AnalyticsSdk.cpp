/*
 * Writes analytics calls as entries in the SDK event log under the "analytics" name. Enum values
 * are turned into text by the ToString overloads before they are logged. Initialize looks at how
 * many settings components are alive, a count those components keep themselves through Awake and
 * OnDestroy.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include "platform/core/Log.h"
#include "platform/sdk/SdkEventLog.h"

namespace Platform::Sdk {

namespace {
bool g_initialized = false;
// A count rather than a flag, so destroying one of two settings objects still leaves one
// registered.
int g_settingsObjects = 0;
} // namespace

void AnalyticsSdkSettings::Awake() {
    ++g_settingsObjects;
}
void AnalyticsSdkSettings::OnDestroy() {
    --g_settingsObjects;
}
int AnalyticsSdkSettings::Count() {
    return g_settingsObjects;
}

// Undefined and any value outside the enum share the default text; the other overloads do the
// same.
const char* ToString(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    default:
        return "Undefined";
    }
}

const char* ToString(AdAction action) {
    switch (action) {
    case AdAction::Clicked:
        return "Clicked";
    case AdAction::Show:
        return "Show";
    case AdAction::FailedShow:
        return "FailedShow";
    case AdAction::RewardReceived:
        return "RewardReceived";
    case AdAction::Request:
        return "Request";
    case AdAction::Loaded:
        return "Loaded";
    default:
        return "Undefined";
    }
}

const char* ToString(AdType type) {
    switch (type) {
    case AdType::Video:
        return "Video";
    case AdType::RewardedVideo:
        return "RewardedVideo";
    case AdType::Playable:
        return "Playable";
    case AdType::Interstitial:
        return "Interstitial";
    case AdType::OfferWall:
        return "OfferWall";
    case AdType::Banner:
        return "Banner";
    default:
        return "Undefined";
    }
}

// The settings component's Awake must have run before this call to be counted. A missing one is
// logged as false and warned about, but initialisation still completes. Calling again appends
// another entry.
void AnalyticsSdk::Initialize() {
    const bool hasSettings = g_settingsObjects > 0;
    SdkEventLog::Append("analytics", "initialize", {{"settingsObject", hasSettings}});
    if (!hasSettings) Log::Warning("Analytics SDK: no settings object in the scene; using the defaults");
    g_initialized = true;
}

bool AnalyticsSdk::IsInitialized() {
    return g_initialized;
}

// Does not consult the initialized flag, so the entry is appended even before Initialize.
void AnalyticsSdk::AddProgressionEvent(ProgressionStatus status, const std::string& progression) {
    SdkEventLog::Append("analytics", "progression",
                        {{"status", ToString(status)}, {"progression", progression}});
}

void AnalyticsSdk::AddAdEvent(AdAction action, AdType type, const std::string& network,
                              const std::string& placement) {
    SdkEventLog::Append("analytics", "adEvent",
                        {{"action", ToString(action)},
                         {"adType", ToString(type)},
                         {"network", network},
                         {"placement", placement}});
}

// Leaves the settings count alone, because it follows living components: zeroing it would make
// their later OnDestroy calls push it below zero.
void ResetAnalyticsSdk() {
    g_initialized = false;
}

} // namespace Platform::Sdk
