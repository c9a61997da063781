/*
 * Plays adverts on the drawn house page and steers them with simulated taps and keys. The page
 * publishes a picture of its state, with button areas in pixels, and a painter receives it as
 * frames pass. The tests aim their taps at those areas and check the result through the advert
 * callbacks. With a painter the page waits for the player; without one its adverts end by
 * themselves. The last fixture uses the real UI painter to check the objects it builds and that
 * they keep presses from the game.
 */
#include "platform/sdk/HouseAdvertPage.h"
#include "platform/sdk/HouseAdvertUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRegistration.h"
#include "monetisation/ads/AdsWrapper.h"
#include "platform/core/Input.h"
#include "platform/sdk/VassikKit.h"
#include "tests/monetisation/MonetisationFixture.h"

using Platform::Sdk::HouseAdvertPage;
using Platform::Sdk::PixelRect;
using Tovel::AdsWrapping::AdsWrapper;

namespace Testing {
namespace {

Platform::Vector2 Centre(const PixelRect& r) {
    // Works from the rectangle's corner: x 100 with width 40 gives 120.
    return {r.x + r.width / 2, r.y + r.height / 2};
}

class HouseAdvertPageTest : public MonetisationTest {
protected:
    HouseAdvertPageTest() {
        page = std::make_shared<HouseAdvertPage>();
        // Stands in for drawing by keeping the countdown text of each painted picture, so back()
        // is what the player would see now.
        page->SetPainter(
            [this](const Platform::Sdk::HouseAdvertPicture& p) { countdowns.push_back(p.countdown); });
        StartSdk(page);
        // Adverts are loaded by the time a test body starts, so its first request is accepted.
        StepSeconds(settings->_initDelay + settings->_loadTime + kFrame);
    }
    std::shared_ptr<HouseAdvertPage> page;
    std::vector<std::string> countdowns;
};

TEST_F(HouseAdvertPageTest, TheInterstitialClosesOnlyAfterItsCountdown) {
    bool closed = false;
    ASSERT_TRUE(AdsWrapper::TryShowInterstitial(
        1, [&] { closed = true; }, "p"));
    // Gives the page frames to open and paint before its picture and the countdown list are read.
    StepFrames(2);
    EXPECT_TRUE(page->Picture().pageOpen);
    EXPECT_FALSE(page->Picture().closeVisible);
    EXPECT_EQ(countdowns.back(), "Close in 3");
    // The button's area is known before it is visible. A tap there during the countdown has to be
    // ignored.
    Tap(Centre(page->Picture().closeButton));
    StepFrames(1);
    EXPECT_FALSE(closed);

    // The frames already stepped come on top of this delay, so the countdown is certainly over.
    StepSeconds(settings->_interstitialCloseDelay);
    EXPECT_TRUE(page->Picture().closeVisible);
    StepSeconds(settings->_interstitialDuration); // it waits for the player, however long
    EXPECT_FALSE(closed);
    Tap(Centre(page->Picture().closeButton));
    StepFrames(1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(page->Picture().pageOpen);
}

TEST_F(HouseAdvertPageTest, ARewardedVideoClosedBeforeItsEndGrantsNothing) {
    // Both passes close the page in the same way and differ only in the time watched, so the
    // reward depends on that alone.
    for (bool watchToEnd : {false, true}) {
        bool closed = false;
        ASSERT_TRUE(AdsWrapper::TryShowRewarded(
            1, [&] { closed = true; }, "Revive"));
        // Two seconds leaves the countdown at 8, well before the end. The other pass goes one
        // frame beyond the full duration.
        StepSeconds(watchToEnd ? settings->_rewardedDuration + kFrame : 2);
        EXPECT_EQ(countdowns.back(), watchToEnd ? "Reward earned" : "Reward in 8");
        KeyDown(Platform::Key::Escape);
        StepFrames(1);
        // The key has to come up again, or the second pass would have no fresh press to make.
        KeyUp(Platform::Key::Escape);
        StepFrames(1);
        EXPECT_TRUE(closed);
        EXPECT_EQ(AdsWrapper::IsRewardRecieved(), watchToEnd);
        // The next pass needs a newly loaded video.
        StepSeconds(settings->_loadTime + kFrame);
    }
}

TEST_F(HouseAdvertPageTest, PressingThePlayButtonIsAClickOnTheAdvert) {
    ASSERT_TRUE(AdsWrapper::TryShowInterstitial(
        1, [] {}, "p"));
    int clicks = 0;
    // Subscribed once the advert is already up, which is early enough because the click comes with
    // the tap below.
    AdsWrapper::AdsHolder().Interstitial->OnClicked.Subscribe(this, [&] { ++clicks; });
    StepFrames(2);
    Tap(Centre(page->Picture().playButton));
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HouseAdvertPageTest, TheBannerIsAStripAlongTheBottom) {
    Tovel::AdsWrapping::AdsWrapper::TryShowBanner();
    EXPECT_TRUE(page->Picture().bannerVisible);
    const PixelRect& banner = page->Picture().banner;
    // The picture's y runs upwards from the bottom edge, so 0 puts the strip at the foot of the
    // screen.
    EXPECT_EQ(banner.y, 0);
    EXPECT_EQ(banner.width, Platform::Input::ScreenSize().x);
    EXPECT_LT(banner.height, Platform::Input::ScreenSize().y / 8);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

TEST_F(MonetisationTest, AnUnpaintedHousePageEndsItsAdvertsByItself) {
    StartSdk(std::make_shared<HouseAdvertPage>());
    StepSeconds(settings->_initDelay + settings->_loadTime + kFrame);
    bool closed = false;
    ASSERT_TRUE(AdsWrapper::TryShowRewarded(
        1, [&] { closed = true; }, "Revive"));
    // Nobody can press a button on a page that isn't painted. The video therefore runs out by
    // itself after its duration and still grants the reward.
    StepSeconds(settings->_rewardedDuration + 2 * kFrame);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(AdsWrapper::IsRewardRecieved());
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

class HouseAdvertUiTest : public MonetisationTest {
protected:
    HouseAdvertUiTest() {
        // The UI types are registered before the painter gets to build its canvas from them.
        Platform::RegisterUiTypes();
        page = std::make_shared<HouseAdvertPage>();
        page->SetPainter(Platform::Sdk::HouseAdvertUi::MakePainter());
        StartSdk(page);
        StepSeconds(settings->_initDelay + settings->_loadTime + kFrame);
    }
    // Looks up a part of the painted page by name. Returns null when the canvas doesn't exist or
    // has no such part.
    Platform::GameObject* Find(const std::string& name) {
        auto* canvas = GetWorld().Find(Platform::Sdk::HouseAdvertUi::ObjectName);
        if (!canvas) return nullptr;
        // The true includes inactive objects, without which the hidden close button and the closed
        // page couldn't be found.
        for (auto* rect : canvas->GetComponentsInChildren<Platform::RectTransform>(true)) {
            if (rect->GetName() == name) return &rect->GetGameObject();
        }
        return nullptr;
    }
    std::shared_ptr<HouseAdvertPage> page;
};

TEST_F(HouseAdvertUiTest, ThePageCoversTheGameAndShowsItsCloseButtonAfterTheCountdown) {
    // A game button under the whole screen must hear nothing while the advert is up.
    auto& gameCanvas = CreateObject("GameCanvas");
    gameCanvas.AddComponent<Platform::Canvas>()->SetScaleMode(Platform::CanvasScaleMode::ConstantPixelSize);
    auto& gameButton = CreateObject("GameButton", &gameCanvas.GetTransform());
    auto* rect = gameButton.AddComponent<Platform::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the button over the whole canvas, so
    // a tap anywhere would reach it if the advert let it through.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    gameButton.AddComponent<Platform::UiImage>();
    int gameClicks = 0;
    gameButton.AddComponent<Platform::Button>()->OnClick().AddListener([&] { ++gameClicks; });

    bool closed = false;
    ASSERT_TRUE(AdsWrapper::TryShowInterstitial(1, [&] { closed = true; }, "p"));
    StepFrames(2);
    ASSERT_NE(Find("Page"), nullptr);
    EXPECT_TRUE(Find("Page")->IsActiveSelf());
    EXPECT_FALSE(Find("CloseButton")->IsActiveSelf());
    EXPECT_EQ(Find("Countdown")->GetComponent<Platform::Text>()->GetText(), "Close in 3");
    Tap({10, Platform::Input::ScreenSize().y / 2}); // on the page, away from its buttons

    StepSeconds(settings->_interstitialCloseDelay);
    EXPECT_TRUE(Find("CloseButton")->IsActiveSelf());
    // The tap uses the picture's pixel area, so it succeeds only if the painted button lies where
    // the page says it does.
    Tap(Centre(page->Picture().closeButton));
    StepFrames(1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Find("Page")->IsActiveSelf());
    EXPECT_EQ(gameClicks, 0);

    Tap(Centre(page->Picture().closeButton)); // with the page gone, the game hears presses again
    EXPECT_EQ(gameClicks, 1);
}

} // namespace
} // namespace Testing
