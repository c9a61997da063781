#include "monetisation/ads/AdsWrapper.h"
#include "monetisation/calls/Ads.h"
#include "monetisation/calls/FakeAdsScreen.h"
#include "monetisation/calls/RVShower.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "tests/monetisation/MonetisationFixture.h"

using Platform::Time;
using Tovel::AdsWrapping::AdsWrapper;
using Tovel::VassikKitCalls::Ads;
using Tovel::VassikKitCalls::FakeAds;
using Tovel::VassikKitCalls::VassikKitAdsCalls;
using Tovel::VassikKitCalls::VassikKitAnalyticsCalls;
using Tovel::VassikKitCalls::VassikKitCallsSettings;

namespace Testing {
namespace {

class CallsLayerTest : public MonetisationTest {};

TEST_F(CallsLayerTest, EveryInterstitialRequestSendsItsAdvertEvent) {
    StartSdk();
    // Nothing has loaded yet, so the request is refused, but the refusal is still sent as
    // FailedShow.
    EXPECT_FALSE(Ads::TryShowInterstitial([] {}, "After Finish Screen"));
    // Initialisation and loading run one after the other; the extra frame carries the clock past
    // their sum.
    StepSeconds(settings->_initDelay + settings->_loadTime + kFrame);
    EXPECT_TRUE(Ads::TryShowInterstitial([] {}, "After Finish Screen"));
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"FailedShow/Interstitial/After Finish Screen",
                                                    "Show/Interstitial/After Finish Screen"}));
    EXPECT_EQ(Calls("analytics", "adEvent")[0]["network"], "AppLovin Max SDK Mediation");
    EXPECT_EQ(Calls("vassikkit", "request.setLevel").back()["level"], 1); // a first run's level
}

TEST_F(CallsLayerTest, AnEmptyPlacementIsReportedAsASpace) {
    StartSdkAndWaitUntilReady();
    ASSERT_TRUE(VassikKitAdsCalls::TryShowRewarded([] {}, 1, ""));
    // The reward event appears only after the video has ended, hence the full duration before the
    // record is read.
    StepSeconds(settings->_rewardedDuration + 2 * kFrame);
    EXPECT_EQ(AdEvents(),
              (std::vector<std::string>{"Show/RewardedVideo/ ", "RewardReceived/RewardedVideo/ "}));
    EXPECT_EQ(Calls("vassikkit", "request.setPlacement").back()["placement"], " ");
}

// A handler left over from the first video would run again for the second, giving a third finish
// or a reward under the wrong placement. The handler count and the full event list rule out both.
TEST_F(CallsLayerTest, RvHiddenIsSubscribedOncePerVideoAndReportsThatVideosPlacement) {
    StartSdkAndWaitUntilReady();
    int finished = 0;
    ASSERT_TRUE(Ads::TryShowRewarded([&] { ++finished; }, "Revive"));
    EXPECT_EQ(AdsWrapper::AdsHolder().RV->OnHidden.Count(), 1);
    StepSeconds(settings->_rewardedDuration + 2 * kFrame);
    // The first video is used up, so the second request has to wait for another load.
    StepSeconds(settings->_loadTime + kFrame);
    ASSERT_TRUE(Ads::TryShowRewarded([&] { ++finished; }, "Multiplier"));
    EXPECT_EQ(AdsWrapper::AdsHolder().RV->OnHidden.Count(), 1);
    StepSeconds(settings->_rewardedDuration + 2 * kFrame);

    EXPECT_EQ(finished, 2);
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{
                              "Show/RewardedVideo/Revive", "RewardReceived/RewardedVideo/Revive",
                              "Show/RewardedVideo/Multiplier", "RewardReceived/RewardedVideo/Multiplier"}));
}

TEST_F(CallsLayerTest, ARefusedRewardedRequestFailsTheShowerAtOnce) {
    StartSdk();
    auto& object = CreateObject("Button");
    auto* shower = object.AddComponent<Tovel::VassikKitCalls::RVShower>();
    int succeeded = 0, failed = 0;
    // The shower has two outcomes. A refused request raises the failure one inside ShowRV, while
    // an accepted one reports only when the video ends.
    shower->OnRVShowSuccessed.AddListener([&] { ++succeeded; });
    shower->OnRVShowFailed.AddListener([&] { ++failed; });

    shower->ShowRV("Revive");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"FailedShow/RewardedVideo/Revive"});

    StepSeconds(settings->_initDelay + settings->_loadTime + kFrame);
    shower->ShowRV("Revive");
    // Still the one failure from before: the accepted video is running and has reported nothing
    // yet.
    EXPECT_EQ(succeeded + failed, 1);
    StepSeconds(settings->_rewardedDuration + 2 * kFrame);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(CallsLayerTest, ABannerRequestReportsTheBannerOnceShown) {
    StartSdk();
    Ads::ShowBanner();
    // The banner is asked for before the kit is ready. The request is kept and its event comes
    // once the banner shows, without a second call.
    StepSeconds(settings->_initDelay + settings->_loadTime + 3 * kFrame);
    EXPECT_EQ(AdEvents(), std::vector<std::string>{"Show/Banner/Screen Bottom"});
}

TEST_F(CallsLayerTest, LevelStringsArePaddedToThreeDigits) {
    // Three digits is a minimum width, not a limit: 5 becomes 005, while 1234 keeps its four
    // digits.
    const std::pair<int, const char*> cases[] = {{1, "level001"},  {5, "level005"},   {7, "level007"},
                                                 {42, "level042"}, {999, "level999"}, {1234, "level1234"}};
    for (const auto& [level, text] : cases)
        EXPECT_EQ(VassikKitAnalyticsCalls::GetGALevelString(level), text);

    // Changes a static prefix that later tests would see, which is why the fixture puts "level"
    // back before and after each test.
    Tovel::VassikKitCalls::Analytics::InitializeGaLevelPrefix(); // the test settings say "lvl_"
    EXPECT_EQ(VassikKitAnalyticsCalls::GetGALevelString(5), "lvl_005");
}

TEST_F(CallsLayerTest, FakeAdvertsOnlyInDevelopmentBuildsWithTheSettingOn) {
    auto asset = VassikKitCallsSettings::GetAsset();
    // The full truth table: fake adverts need both the development build and the setting, so just
    // the first row expects true.
    const struct {
        bool development, useFake, expected;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        asset->_useFakeAds = c.useFake;
        EXPECT_EQ(asset->UseFakeAdsIn(c.development), c.expected) << c.development << c.useFake;
    }
    asset->_useFakeAds = true;
    // The call without an argument uses the build's own flag, so the expected answer changes with
    // the build.
    EXPECT_EQ(Ads::ShouldUseFakeAds(), BRAKKA_DEVELOPMENT_BUILD != 0);
}

#if BRAKKA_DEVELOPMENT_BUILD
class FakeAdsTest : public MonetisationTest {
protected:
    // The base constructor has just switched fake adverts off; this runs after it, so the setting
    // stays on for the test.
    FakeAdsTest() { VassikKitCallsSettings::GetAsset()->_useFakeAds = true; }
};

TEST_F(FakeAdsTest, AFakeRewardedVideoGrantsWhatThePlayerChoseWithoutPausing) {
    StartSdkAndWaitUntilReady();
    // A time scale other than 1 shows that opening the fake screen neither stops time nor sets it
    // back to normal.
    Time::SetTimeScale(0.5f);
    // The reward is taken first and declined second, so the second pass also proves that the
    // earlier reward was cleared.
    for (bool takeReward : {true, false}) {
        bool finished = false;
        ASSERT_TRUE(Ads::TryShowRewarded([&] { finished = true; }, "Revive"));
        auto* screen = FakeAds::CurrentScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->_rewardedRoot->IsActiveSelf());
        EXPECT_FALSE(Ads::IsRewardReceived());
        EXPECT_EQ(Time::TimeScale(), 0.5f);
        StepFrames(3);
        EXPECT_FALSE(finished);

        // Claiming only marks the reward. The request finishes with the close button, which both
        // passes press.
        if (takeReward) screen->RecieveRewardClicked();
        screen->CloseRVClicked();
        StepFrames(2);
        EXPECT_TRUE(finished);
        EXPECT_EQ(Ads::IsRewardReceived(), takeReward);
        EXPECT_EQ(GetWorld().Find("FakeAdsScreen"), nullptr);
    }
    EXPECT_TRUE(AdEvents().empty()); // fake adverts report nothing
}

TEST_F(FakeAdsTest, AFakeInterstitialEndsWithItsCloseButton) {
    StartSdk();
    bool finished = false;
    ASSERT_TRUE(Ads::TryShowInterstitial([&] { finished = true; }, "After Finish Screen"));
    auto* screen = FakeAds::CurrentScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_interstitialRoot->IsActiveSelf());
    EXPECT_FALSE(screen->_rewardedRoot->IsActiveSelf());
    screen->CloseInterstitialClicked();
    StepFrames(2);
    EXPECT_TRUE(finished);
}

TEST_F(FakeAdsTest, NoFakeAdvertWhenTheyMayNotBeShown) {
    VassikKitCallsSettings::GetAsset()->_fakeAdsCanBeShown = false;
    // Pretends an earlier video left a reward behind; the refused request must still clear it.
    FakeAds::FakeRewardReceived = true;
    EXPECT_FALSE(Ads::TryShowRewarded([] {}, "Revive"));
    EXPECT_FALSE(Ads::IsRewardReceived()); // every request starts without a reward
    EXPECT_EQ(FakeAds::CurrentScreen(), nullptr);
}
#endif

TEST_F(CallsLayerTest, AMissingSettingsAssetIsLoggedAndLookedForAgain) {
    Platform::Resources::SetContentRoot(std::filesystem::path(BRAKKA_TEST_CONTENT_DIR) / "monetisation" /
                                        "assets");
    // The fixture's constructor already loaded and cached the asset, so without this the new
    // content root would go unnoticed.
    VassikKitCallsSettings::ForgetCached();
    EXPECT_EQ(VassikKitCallsSettings::GetAsset(), nullptr);
    EXPECT_FALSE(Ads::ShouldUseFakeAds());
    // A failed lookup isn't cached: GetAsset and ShouldUseFakeAds each search again and each log
    // one error.
    EXPECT_EQ(Log().Count(Platform::LogLevel::Error), 2);
    EXPECT_TRUE(
        Log().Contains("Can't find VassikKitCallsSettings asset in Resources", Platform::LogLevel::Error));
}

} // namespace
} // namespace Testing
