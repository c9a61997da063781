#pragma once

#include "monetisation/ads/InterstitialContainer.h"
#include "monetisation/ads/RewardedContainer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Tovel::AdsWrapping {

using EventParams = std::optional<std::pair<std::string, std::string>>;

// Holds the current interstitial and rewarded containers, at most one of each, on the scene
// object "AdsContainerHolder". Its destruction disposes both (undoing a pending pause).
class AdsContainerHolder : public Platform::Component {
public:
    Platform::Event<> OnPendingDestroy;
    bool pauseOnAdsShow = true;
    bool emulateNoInternet = false;
    bool interstitialEnabled = true;
    bool rvEnabled = true;
    bool bannerEnabled = true;
    std::shared_ptr<InterstitialContainer> Interstitial;
    std::shared_ptr<RewardedContainer> RV;

    bool PauseOnAdsShow() const { return pauseOnAdsShow; }
    bool EmulateNoInternet() const { return emulateNoInternet; }
    bool InterstitialEnabled() const { return interstitialEnabled; }
    bool RVEnabled() const { return rvEnabled; }
    bool BannerEnabled() const { return bannerEnabled; }

    void Awake() override;
    void OnDestroy() override;

    // True if the advert was asked to show. A previous container of the kind is disposed first:
    // its caller's callback never runs.
    bool TryShowInterstitial(int level, std::function<void()> onAdsHidden, const std::string& placement,
                             const EventParams& eventParams = std::nullopt);
    bool TryShowRewarded(int level, std::function<void()> onAdsHidden, const std::string& placement,
                         const EventParams& eventParams = std::nullopt);
    void SetupContainer(AdsContainer& container, int level, const std::string& placement);
    void ClearInterstitial();
    void ClearRewarded();

private:
    template <class T>
    bool TryShow(std::shared_ptr<T>& slot, int level, std::function<void()> onAdsHidden,
                 const std::string& placement, const EventParams& eventParams);
};

} // namespace Tovel::AdsWrapping
