#pragma once

#include <functional>
#include <string>

namespace Tovel::VassikKitCalls {

// The real advert path: the advert wrapper, plus the advert analytics event of every request.
class VassikKitAdsCalls {
public:
    static constexpr const char* NetworkName = "AppLovin Max SDK Mediation";
    static constexpr const char* BannerPlacement = "Screen Bottom";
    static inline std::string s_currentRvPlacement;

    static bool IsRewardReceived();
    // An empty placement is reported as " ".
    static bool TryShowInterstitial(std::function<void()> onFinished, int level,
                                    const std::string& placement);
    static bool TryShowRewarded(std::function<void()> onFinished, int level, const std::string& placement);
    static void ShowBanner();
    // After a rewarded video's caller has heard of its end: reports a granted reward.
    static void RvHidden();
};

} // namespace Tovel::VassikKitCalls
