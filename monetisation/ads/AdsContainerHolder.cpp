/*
 * Creates a fresh container for each full-screen request, stores it in the slot of its kind and
 * shows it if it can. The switches are copied from the settings once, in Awake, so a later change
 * to the asset does not reach an existing holder.
 */
#include "monetisation/ads/AdsContainerHolder.h"

#include "monetisation/ads/AdsWrapperSettings.h"

namespace Tovel::AdsWrapping {

void AdsContainerHolder::Awake() {
    pauseOnAdsShow = AdsWrapperSettings::PauseOnAdsShow();
    emulateNoInternet = AdsWrapperSettings::EmulateNoInternet();
    interstitialEnabled = AdsWrapperSettings::InterstitialEnabled();
    rvEnabled = AdsWrapperSettings::RVEnabled();
    bannerEnabled = AdsWrapperSettings::BannerEnabled();
}

void AdsContainerHolder::OnDestroy() {
    ClearInterstitial();
    ClearRewarded();
    // Raised after both slots are cleared, so listeners find no advert and no pause left over.
    OnPendingDestroy.Raise();
}

template <class T>
bool AdsContainerHolder::TryShow(std::shared_ptr<T>& slot, int level, std::function<void()> onAdsHidden,
                                 const std::string& placement, const EventParams& eventParams) {
    auto container =
        AdsContainer::Create<T>(std::make_shared<Platform::Sdk::ShowRequest>(), std::move(onAdsHidden));
    SetupContainer(*container, level, placement);
    if (eventParams) container->Request->SetEventParam(eventParams->first, eventParams->second);
    // Stored before showing, so that handlers running during the show already find this container
    // in the slot.
    slot = container;
    // A container that cannot show stays stored until the next request of its kind.
    if (!container->CanShow()) return false;
    container->ShowWithPause();
    return true;
}

bool AdsContainerHolder::TryShowInterstitial(int level, std::function<void()> onAdsHidden,
                                             const std::string& placement, const EventParams& eventParams) {
    // Disposing the old container first puts the time scale back. Otherwise the new one would save
    // the 0 of the old pause and restore 0 at its end.
    ClearInterstitial();
    return TryShow(Interstitial, level, std::move(onAdsHidden), placement, eventParams);
}

bool AdsContainerHolder::TryShowRewarded(int level, std::function<void()> onAdsHidden,
                                         const std::string& placement, const EventParams& eventParams) {
    ClearRewarded();
    return TryShow(RV, level, std::move(onAdsHidden), placement, eventParams);
}

void AdsContainerHolder::SetupContainer(AdsContainer& container, int level, const std::string& placement) {
    // Needs a container that still has its request; Dispose drops it. PauseOnShow must be set
    // before ShowWithPause reads it.
    container.Request->SetLevel(level);
    container.Request->SetPlacement(placement);
    container.PauseOnShow = pauseOnAdsShow;
}

void AdsContainerHolder::ClearInterstitial() {
    // The move empties the slot before Dispose runs, and the local pointer keeps the container
    // alive until it returns. An empty slot is left as it is.
    if (auto old = std::move(Interstitial)) old->Dispose();
}

void AdsContainerHolder::ClearRewarded() {
    if (auto old = std::move(RV)) old->Dispose();
}

} // namespace Tovel::AdsWrapping
