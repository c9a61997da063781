/*
 * Passes advert requests to the wrapper and sends an analytics event for the outcome: shown or
 * failed at once, and a granted reward after the video is hidden. A rewarded request subscribes to
 * the container of the video just shown, so the later report is tied to that video. The placement
 * is normalised first, so wrapper and analytics get the same text.
 */
#include "monetisation/calls/VassikKitAdsCalls.h"

#include "monetisation/ads/AdsWrapper.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace Tovel::VassikKitCalls {

using AdsWrapping::AdsWrapper;
using Platform::Sdk::AdAction;
using Platform::Sdk::AdType;
using Platform::Sdk::AnalyticsSdk;

namespace {
// Only the address of this constant matters, as the key for subscribing and unsubscribing; its
// value is not read.
const int s_rvHiddenKey = 0; // the subscriber identity of RvHidden

std::string PlacementOrSpace(const std::string& placement) {
    return placement.empty() ? " " : placement;
}

void SendAdEvent(AdAction action, AdType type, const std::string& placement) {
    AnalyticsSdk::AddAdEvent(action, type, VassikKitAdsCalls::NetworkName, placement);
}

// Reports the reward of the one video it was subscribed for, with that video's placement, even
// if the caller's callback has already asked for the next video.
void RvHiddenFor(const std::weak_ptr<AdsWrapping::RewardedContainer>& weak, const std::string& placement) {
    // If the container is already gone, nothing is reported.
    auto container = weak.lock();
    if (container) container->OnHidden.Unsubscribe(&s_rvHiddenKey);
    if (container && container->RewardRecieved)
        SendAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, placement);
}
} // namespace

bool VassikKitAdsCalls::IsRewardReceived() {
    return AdsWrapper::IsRewardRecieved();
}

bool VassikKitAdsCalls::TryShowInterstitial(std::function<void()> onFinished, int level,
                                            const std::string& placement) {
    const std::string shown = PlacementOrSpace(placement);
    // The wrapper's answer picks the event, so a refused interstitial is still counted, as
    // FailedShow.
    const bool result = AdsWrapper::TryShowInterstitial(level, std::move(onFinished), shown);
    SendAdEvent(result ? AdAction::Show : AdAction::FailedShow, AdType::Interstitial, shown);
    return result;
}

bool VassikKitAdsCalls::TryShowRewarded(std::function<void()> onFinished, int level,
                                        const std::string& placement) {
    const std::string shown = PlacementOrSpace(placement);
    // A refusal leaves the subscription and s_currentRvPlacement as they were.
    if (!AdsWrapper::TryShowRewarded(level, std::move(onFinished), shown)) {
        SendAdEvent(AdAction::FailedShow, AdType::RewardedVideo, shown);
        return false;
    }
    SendAdEvent(AdAction::Show, AdType::RewardedVideo, shown);
    std::shared_ptr<AdsWrapping::RewardedContainer> container = AdsWrapper::AdsHolder().RV;
    if (container) {
        container->OnHidden.Unsubscribe(&s_rvHiddenKey); // never twice on one video
        // Weak, because the callback is held by the container's own event: a shared pointer here
        // would keep the container alive through itself.
        std::weak_ptr<AdsWrapping::RewardedContainer> weak = container;
        container->OnHidden.Subscribe(&s_rvHiddenKey, [weak, shown] { RvHiddenFor(weak, shown); });
    }
    s_currentRvPlacement = shown;
    return true;
}

void VassikKitAdsCalls::RvHidden() {
    // Takes the container held now and the placement of the last successful request, unlike the
    // subscription above, which keeps its own pair.
    AdsWrapping::AdsContainerHolder& holder = AdsWrapper::AdsHolder();
    RvHiddenFor(holder.RV, s_currentRvPlacement);
}

void VassikKitAdsCalls::ShowBanner() {
    static const std::function<void()> onBannerShown = [] {
        SendAdEvent(AdAction::Show, AdType::Banner, BannerPlacement);
    };
    AdsWrapper::WaitForBannerReadyAndShow(onBannerShown);
}

} // namespace Tovel::VassikKitCalls
