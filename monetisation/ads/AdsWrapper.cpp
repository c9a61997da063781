/*
 * Static entry point to the adverts. Full-screen requests go through one holder component, made on
 * first need and shared through s_holder, while the banner is shown directly through the kit. When
 * the holder announces its destruction the reference is dropped, and the next call that needs a
 * holder makes a new one.
 */
#include "monetisation/ads/AdsWrapper.h"

#include "monetisation/ads/BannerAwaiter.h"
#include "platform/core/Engine.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/VassikKit.h"

namespace Tovel::AdsWrapping {

namespace {
Platform::Ref<AdsContainerHolder> s_holder;
const int s_holderKey = 0; // the wrapper's identity as a subscriber
} // namespace

AdsContainerHolder& AdsWrapper::AdsHolder() {
    if (!s_holder) CreateHolder();
    return *s_holder;
}

void AdsWrapper::CreateHolder() {
    Platform::GameObject& object = Platform::Engine::Current().GetWorld().CreateObject("AdsContainerHolder");
    AdsContainerHolder* holder = object.AddComponent<AdsContainerHolder>();
    // Static methods have no this to subscribe with, so the address of s_holderKey serves instead;
    // its value is not used.
    holder->OnPendingDestroy.Subscribe(&s_holderKey, [] { HolderGone(); });
    s_holder = holder;
}

void AdsWrapper::HolderGone() {
    if (AdsContainerHolder* holder = s_holder.Get()) holder->OnPendingDestroy.Unsubscribe(&s_holderKey);
    s_holder = nullptr;
}

bool AdsWrapper::TryShowInterstitial(int level, std::function<void()> onAdsHidden,
                                     const std::string& placement, const EventParams& eventParams) {
    return AdsHolder().TryShowInterstitial(level, std::move(onAdsHidden), placement, eventParams);
}

bool AdsWrapper::TryShowRewarded(int level, std::function<void()> onAdsHidden, const std::string& placement,
                                 const EventParams& eventParams) {
    return AdsHolder().TryShowRewarded(level, std::move(onAdsHidden), placement, eventParams);
}

bool AdsWrapper::IsRewardRecieved() {
    // Reads the reference directly, since AdsHolder would create a holder just to answer false. A
    // new rewarded request replaces RV, so the answer starts again from false.
    AdsContainerHolder* holder = s_holder.Get();
    return holder && holder->RV && holder->RV->RewardRecieved;
}

bool AdsWrapper::EmulateNoInternet() {
    return AdsHolder().EmulateNoInternet();
}
bool AdsWrapper::BannerEnabled() {
    return AdsHolder().BannerEnabled();
}

void AdsWrapper::WaitForBannerReadyAndShow(std::function<void()> onShown) {
    // The holder's switches are set once in Awake, so an awaiter made with the banner ruled out
    // could wait without end. onShown is dropped uncalled here.
    if (EmulateNoInternet() || !BannerEnabled()) return;
    Platform::GameObject& object = Platform::Engine::Current().GetWorld().CreateObject("BannerAwaiter");
    // Setting the callback after AddComponent is early enough, because the awaiter's routine waits
    // for the next frame before it reads OnShown.
    object.AddComponent<BannerAwaiter>()->OnShown = std::move(onShown);
}

bool AdsWrapper::CanShowBanner() {
    if (EmulateNoInternet() || !BannerEnabled()) return false;
    if (!Platform::Sdk::MediationSdk::IsInitialized()) return false;
    auto& banner = Platform::Sdk::VassikKit::Banner();
    // A banner already on screen counts as not showable, so TryShowBanner returns false for it.
    return banner.IsReady() && !banner.IsShowing();
}

bool AdsWrapper::TryShowBanner() {
    if (!CanShowBanner()) return false;
    Platform::Sdk::VassikKit::Banner().Show();
    return true;
}

} // namespace Tovel::AdsWrapping
