#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace Tovel::VassikKitCalls {

// The on-screen stand-in for an advert in development builds: an interstitial page and a
// rewarded page, ended by the player with the page's buttons.
class FakeAdsScreen : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> _interstitialRoot;
    Platform::Ref<Platform::GameObject> _rewardedRoot;
    bool RewardRecieved = false;
    bool IsShowing = false;

    void ShowInterstitial();
    void ShowRewarded();
    // The three buttons of the pages.
    void RecieveRewardClicked();
    void CloseRVClicked();
    void CloseInterstitialClicked();

    static void Describe(Platform::Fields<FakeAdsScreen>& f) {
        f.Add("_interstitialRoot", &FakeAdsScreen::_interstitialRoot)
            .Add("_rewardedRoot", &FakeAdsScreen::_rewardedRoot);
        f.Method("RecieveRewardClicked", &FakeAdsScreen::RecieveRewardClicked)
            .Method("CloseRVClicked", &FakeAdsScreen::CloseRVClicked)
            .Method("CloseInterstitialClicked", &FakeAdsScreen::CloseInterstitialClicked);
    }
};

} // namespace Tovel::VassikKitCalls
