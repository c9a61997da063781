#pragma once

#include <functional>
#include <string>

namespace Tovel::VassikKitCalls {

// The adverts game code asks for: real ones, or in development builds with fake adverts on,
// an on-screen fake.
class Ads {
public:
    static bool ShouldUseFakeAds();
    // Whether the last rewarded request (real or fake) granted its reward.
    static bool IsRewardReceived();
    static bool TryShowInterstitial(std::function<void()> onFinished, const std::string& placement);
    static bool TryShowRewarded(std::function<void()> onFinished, const std::string& placement);
    // Always the real banner, also with fake adverts.
    static void ShowBanner();
    static int GetCurrentlevel();
    // Start-up hook: arranges for the banner to show.
    static void OnInitialize();
};

// The level events game code reports.
class Analytics {
public:
    // Start-up hook: the analytics level texts take the prefix from the settings.
    static void InitializeGaLevelPrefix();
    static void LevelStarted();
    static void LevelComplete();
    static void LevelFailed();
};

} // namespace Tovel::VassikKitCalls
