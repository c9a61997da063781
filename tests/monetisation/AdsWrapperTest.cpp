/*
 * Checks how advert requests pause and restore the game's time scale, when callbacks run and which
 * request a reward belongs to. The tests set any special settings first, start the kit through the
 * fixture, make requests and then step engine time past the loading or showing times. Requests
 * leave their containers in the holder, where the tests read the outcome. The time scale is
 * global, so it shows both the pause and its undoing.
 */
#include "monetisation/ads/AdsWrapper.h"
#include "platform/core/Time.h"
#include "platform/sdk/VassikKit.h"
#include "tests/monetisation/MonetisationFixture.h"

using Platform::Time;
using Tovel::AdsWrapping::AdsWrapper;
using Tovel::AdsWrapping::AdsWrapperSettings;

namespace Testing {
namespace {

class AdsWrapperTest : public MonetisationTest {};

TEST_F(AdsWrapperTest, PausesDuringTheAdvertAndInsideTheCallbackThenRestoresSlowMotion) {
    StartSdkAndWaitUntilReady();
    // Half speed tells a restored scale from one that is merely set back to 1.
    Time::SetTimeScale(0.5f);
    std::vector<float> scaleInCallback, scaleInOnHidden;
    ASSERT_TRUE(AdsWrapper::TryShowInterstitial(
        3,
        [&] {
            scaleInCallback.push_back(Time::TimeScale());
            Time::SetTimeScale(2); // replaced once the callback returns
        },
        "After Finish Screen"));
    // Subscribed after the request, because it is the request that puts the container into the
    // holder.
    AdsWrapper::AdsHolder().Interstitial->OnHidden.Subscribe(
        this, [&] { scaleInOnHidden.push_back(Time::TimeScale()); });
    EXPECT_EQ(Time::TimeScale(), 0);
    StepSeconds(settings->_interstitialDuration / 2);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(scaleInCallback.empty());

    // The second half of the advert, with two frames to spare. The advert's time runs on while the
    // time scale is 0, or it would never end.
    StepSeconds(settings->_interstitialDuration / 2 + 2 * kFrame);
    ASSERT_EQ(scaleInCallback.size(), 1u);
    // The scale goes from 0 in the callback to the callback's own 2, which OnHidden still sees,
    // and then to the 0.5 from before the advert.
    EXPECT_EQ(scaleInCallback[0], 0);
    EXPECT_EQ(scaleInOnHidden, std::vector<float>{2}); // the caller's callback ran first
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(AdsWrapperTest, NotReadyMeansFalseAtOnceWithoutPauseOrCallback) {
    // No wait for loading here, so neither kind of advert is ready yet.
    StartSdk();
    bool called = false;
    EXPECT_FALSE(AdsWrapper::TryShowInterstitial(
        1, [&] { called = true; }, "p"));
    EXPECT_FALSE(AdsWrapper::TryShowRewarded(
        1, [&] { called = true; }, "p"));
    EXPECT_EQ(Time::TimeScale(), 1);
    // Shows that a refused request is dropped and does not run later.
    StepSeconds(20);
    EXPECT_FALSE(called);
    // The refused containers stay stored until the next request of their kind.
    EXPECT_NE(AdsWrapper::AdsHolder().Interstitial, nullptr);
    EXPECT_NE(AdsWrapper::AdsHolder().RV, nullptr);
}

TEST_F(AdsWrapperTest, ASecondRequestDisposesTheFirstWhoseCallbackNeverRuns) {
    StartSdkAndWaitUntilReady();
    Time::SetTimeScale(0.5f);
    int firstCalls = 0, secondCalls = 0;
    ASSERT_TRUE(AdsWrapper::TryShowInterstitial(
        2, [&] { ++firstCalls; }, "first"));
    StepFrames(2);
    // Keeps hold of the first container, since the second request replaces it in the holder.
    auto first = AdsWrapper::AdsHolder().Interstitial;
    ASSERT_TRUE(first->IsShowing);

    // The kit's interstitial is on screen, so the second request cannot show.
    EXPECT_FALSE(AdsWrapper::TryShowInterstitial(
        2, [&] { ++secondCalls; }, "second"));
    EXPECT_TRUE(first->Disposed);
    EXPECT_EQ(Time::TimeScale(), 0.5f); // the first pause is undone at once

    // Lets the first advert's full time pass: its end no longer reaches the disposed container's
    // callback.
    StepSeconds(settings->_interstitialDuration + 1);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
}

TEST_F(AdsWrapperTest, RewardFlagBelongsToTheLatestRewardedContainer) {
    StartSdkAndWaitUntilReady();
    EXPECT_FALSE(AdsWrapper::IsRewardRecieved());
    bool closed = false;
    ASSERT_TRUE(AdsWrapper::TryShowRewarded(
        4, [&] { closed = true; }, "Revive"));
    EXPECT_FALSE(AdsWrapper::IsRewardRecieved());
    StepSeconds(settings->_rewardedDuration + 2 * kFrame);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(AdsWrapper::IsRewardRecieved());
    StepSeconds(5);
    EXPECT_TRUE(AdsWrapper::IsRewardRecieved()); // still readable after the video has closed

    // The new container alone clears the flag, whether or not this video can show. A reward must
    // therefore be read before the next rewarded request.
    AdsWrapper::TryShowRewarded(
        4, [] {}, "Revive");
    EXPECT_FALSE(AdsWrapper::IsRewardRecieved());
}

// Ends a rewarded video early, as a player pressing close would.
class ClosingPage : public Platform::Sdk::AdvertPageView {
public:
    float closeAfter = 1;
    void Open(Platform::Sdk::AdvertShowing&) override {}
    void Refresh(Platform::Sdk::AdvertShowing& showing) override {
        if (showing.Elapsed() >= closeAfter) showing.RequestClose();
    }
    void Close() override {}
    void SetBannerVisible(bool) override {}
};

TEST_F(AdsWrapperTest, ARewardedVideoClosedEarlyGrantsNothingButStillCallsBack) {
    StartSdk(std::make_shared<ClosingPage>());
    // Waits out the start delay and the loading by hand, after a start with its own advert page.
    StepSeconds(settings->_initDelay + settings->_loadTime + kFrame);
    bool closed = false;
    ASSERT_TRUE(AdsWrapper::TryShowRewarded(
        1, [&] { closed = true; }, "Revive"));
    StepSeconds(2);
    // The callback reports only that the video is over, so a caller must ask IsRewardRecieved
    // before giving anything.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(AdsWrapper::IsRewardRecieved());
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(AdsWrapperTest, WithoutPauseSettingTheTimeScaleIsNeverTouched) {
    AdsWrapperSettings::GetAsset()->_pauseOnAdsShow = false;
    StartSdkAndWaitUntilReady();
    Time::SetTimeScale(0.5f);
    // No time scale in this test is -1, so that value would mean the callback never ran.
    float inCallback = -1;
    ASSERT_TRUE(AdsWrapper::TryShowInterstitial(
        1, [&] { inCallback = Time::TimeScale(); }, "p"));
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    StepSeconds(settings->_interstitialDuration + 2 * kFrame);
    EXPECT_EQ(inCallback, 0.5f);
}

TEST_F(AdsWrapperTest, InterstitialsRespectTheKitsLowestLevel) {
    settings->_interstitialMinLevel = 3;
    StartSdkAndWaitUntilReady();
    // The limit is inclusive: with a lowest level of 3, level 2 is refused and level 3 shows. The
    // refused request puts nothing on screen that could block the next one.
    EXPECT_FALSE(AdsWrapper::TryShowInterstitial(
        2, [] {}, "p"));
    EXPECT_TRUE(AdsWrapper::TryShowInterstitial(
        3, [] {}, "p"));
}

TEST_F(AdsWrapperTest, TwoBannerAwaitersShowTheBannerOnce) {
    StartSdk();
    int firstShown = 0, secondShown = 0;
    // Both waits begin before a banner is loaded. The first to find it ready shows it, and the
    // other holds back for as long as a banner is showing.
    AdsWrapper::WaitForBannerReadyAndShow([&] { ++firstShown; });
    AdsWrapper::WaitForBannerReadyAndShow([&] { ++secondShown; });
    StepSeconds(settings->_initDelay + settings->_loadTime + 3 * kFrame);
    EXPECT_TRUE(Platform::Sdk::VassikKit::Banner().IsShowing());
    EXPECT_EQ(firstShown, 1);
    EXPECT_EQ(secondShown, 0);
    StepSeconds(5);
    EXPECT_EQ(secondShown, 0);
    EXPECT_NE(GetWorld().Find("BannerAwaiter"), nullptr); // the second still waits

    // Hiding the banner frees the waiting one, which shows it again, calls back and removes its
    // object.
    Platform::Sdk::VassikKit::Banner().Hide();
    StepFrames(2);
    EXPECT_EQ(secondShown, 1);
    EXPECT_EQ(GetWorld().Find("BannerAwaiter"), nullptr);
}

TEST_F(AdsWrapperTest, NoBannerWhenOfflineIsEmulated) {
    AdsWrapperSettings::GetAsset()->_emulateNoInternet = true;
    StartSdkAndWaitUntilReady();
    bool shown = false;
    AdsWrapper::WaitForBannerReadyAndShow([&] { shown = true; });
    StepSeconds(2);
    EXPECT_FALSE(shown);
    // The wait is given up, so no awaiter object is left to show a banner later.
    EXPECT_EQ(GetWorld().Find("BannerAwaiter"), nullptr);
    EXPECT_FALSE(Platform::Sdk::VassikKit::Banner().IsShowing());
}

TEST_F(AdsWrapperTest, DestroyingTheHolderUndoesAPendingPauseAndANewOneIsMadeOnDemand) {
    StartSdkAndWaitUntilReady();
    ASSERT_TRUE(AdsWrapper::TryShowInterstitial(
        1, [] {}, "p"));
    EXPECT_EQ(Time::TimeScale(), 0);
    auto* first = &AdsWrapper::AdsHolder();
    // Destroyed while the advert still runs, so the pause has to be undone by the holder's own end
    // and not by the advert's.
    GetWorld().DestroyImmediate(first->GetGameObject());
    EXPECT_EQ(Time::TimeScale(), 1);
    // The old holder kept the running advert's container, so an empty slot proves that this is
    // another one.
    EXPECT_EQ(AdsWrapper::AdsHolder().Interstitial, nullptr); // a fresh holder
}

} // namespace
} // namespace Testing
