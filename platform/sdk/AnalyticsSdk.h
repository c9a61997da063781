#pragma once

#include "platform/core/Component.h"

#include <string>

namespace Platform::Sdk {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

const char* ToString(ProgressionStatus status);
const char* ToString(AdAction action);
const char* ToString(AdType type);

// The analytics SDK's settings object: initialising the SDK expects one in the scene.
class AnalyticsSdkSettings : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    static int Count();
};

// The analytics SDK: progression and advert events.
class AnalyticsSdk {
public:
    // Without a settings object in the scene the SDK starts on its defaults, with a warning.
    static void Initialize();
    static bool IsInitialized();
    static void AddProgressionEvent(ProgressionStatus status, const std::string& progression);
    static void AddAdEvent(AdAction action, AdType type, const std::string& network,
                           const std::string& placement);
};

} // namespace Platform::Sdk
