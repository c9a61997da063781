/*
 * Opens and closes the two pages of the fake advert and keeps the flags that FakeAds reads; its
 * wait ends when IsShowing turns false.
 */
#include "monetisation/calls/FakeAdsScreen.h"

namespace Tovel::VassikKitCalls {

namespace {
void SetActive(const Platform::Ref<Platform::GameObject>& page, bool active) {
    if (page) page->SetActive(active);
}
} // namespace

void FakeAdsScreen::ShowInterstitial() {
    IsShowing = true;
    SetActive(_interstitialRoot, true);
}

void FakeAdsScreen::ShowRewarded() {
    RewardRecieved = false;
    IsShowing = true;
    SetActive(_rewardedRoot, true);
}

// Only notes the reward; the page stays open until CloseRVClicked.
void FakeAdsScreen::RecieveRewardClicked() {
    RewardRecieved = true;
}

void FakeAdsScreen::CloseRVClicked() {
    SetActive(_rewardedRoot, false);
    IsShowing = false;
}

void FakeAdsScreen::CloseInterstitialClicked() {
    SetActive(_interstitialRoot, false);
    IsShowing = false;
}

} // namespace Tovel::VassikKitCalls
