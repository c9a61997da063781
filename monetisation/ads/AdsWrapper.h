#pragma once

#include "monetisation/ads/AdsContainerHolder.h"

#include <functional>
#include <string>

namespace Tovel::AdsWrapping {

// Interstitials, rewarded videos and the banner through the kit's advert objects. Full-screen
// adverts pause the game (time scale 0) while they are up; the caller hears of the end once.
class AdsWrapper {
public:
    // True if the advert was asked to show; false at once (no pause, no callback) when the SDK
    // is not initialised or the advert is not ready.
    static bool TryShowInterstitial(int level, std::function<void()> onAdsHidden,
                                    const std::string& placement,
                                    const EventParams& eventParams = std::nullopt);
    static bool TryShowRewarded(int level, std::function<void()> onAdsHidden, const std::string& placement,
                                const EventParams& eventParams = std::nullopt);
    // Shows the banner as soon as it can; onShown runs then. Never, when offline or disabled.
    static void WaitForBannerReadyAndShow(std::function<void()> onShown);
    static bool TryShowBanner();
    static bool CanShowBanner();
    // The current rewarded container exists and has granted its reward.
    static bool IsRewardRecieved();

    // The one holder, made on demand in the active scene.
    static AdsContainerHolder& AdsHolder();
    static bool EmulateNoInternet();
    static bool BannerEnabled();

private:
    static void CreateHolder();
    static void HolderGone();
};

} // namespace Tovel::AdsWrapping
