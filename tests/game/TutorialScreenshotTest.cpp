// Screenshots of the lessons: the basic one after level 1's opening (a new player), the super
// punch window on its level, the shop lesson on its start screen. Each run ends once its screen
// has shown for a few frames (--screenshot-at), before the bot answers it.

#include "Screenshots.h"

#include <gtest/gtest.h>

namespace {

using GameTesting::CountPixels;
using GameTesting::Region;
using Screenshots = GameTesting::Screenshots;

bool White(int r, int g, int b) {
    return r > 235 && g > 235 && b > 235;
}
bool Gold(int r, int g, int b) {
    return r > 200 && g > 170 && b < 120;
}
bool Bluish(int r, int, int b) {
    return b > r + 15;
}
bool Reddish(int r, int, int b) {
    return r > b + 15;
}
int Area(const Platform::Image& image, Region region) {
    return int((region.right - region.left) * image.width * (region.bottom - region.top) * image.height);
}

TEST_F(Screenshots, TheBasicLessonPointsAHandAtEachHalfOfTheScreen) {
    const Platform::Image image =
        Shoot("tutorial-basic", "--autoplay 1 --seed 1 --screenshot-at basic-tutorial");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, {0.2f, 0.19f, 0.8f, 0.25f}, Gold), 1500) << "its title";
    EXPECT_GT(CountPixels(image, {0.18f, 0.54f, 0.36f, 0.65f}, White), 500) << "the left hand";
    EXPECT_GT(CountPixels(image, {0.64f, 0.54f, 0.82f, 0.65f}, White), 500) << "the right hand";
    const Region leftHalf{0.05f, 0.88f, 0.45f, 0.98f}, rightHalf{0.55f, 0.88f, 0.95f, 0.98f};
    EXPECT_GT(CountPixels(image, leftHalf, Bluish), Area(image, leftHalf) / 2) << "the left half's tint";
    EXPECT_GT(CountPixels(image, rightHalf, Reddish), Area(image, rightHalf) / 2) << "the right half's tint";
}

// Level 2 for a player past the basic lesson: the super punch charges in its first stage.
TEST_F(Screenshots, TheSuperPunchWindowPointsAtTheLitButton) {
    const Platform::Image image =
        Shoot("tutorial-super-punch", "--autoplay 1 --seed 1 --screenshot-at super-tutorial",
              R"({"LevelInfo":{"Level":1,"PassThrough":1},"Tutorials":{"BaseTutorialCompleted":true}})");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, {0.15f, 0.43f, 0.85f, 0.49f}, Gold), 800) << "its title";
    EXPECT_GT(CountPixels(image, {0.42f, 0.63f, 0.6f, 0.72f}, White), 500) << "the hand over the button";
    auto glowOrange = [](int r, int g, int b) { return r > 200 && g > 100 && g < 180 && b < 110; };
    EXPECT_GT(CountPixels(image, {0.2f, 0.72f, 0.8f, 0.97f}, glowOrange), 3000) << "the lit button, undimmed";
}

// Level 3's start screen with money for an upgrade: the hand points at the damage upgrade, which
// stays bright above the dimmed tap-to-start.
TEST_F(Screenshots, TheShopLessonPointsAtAnUpgrade) {
    const Platform::Image image =
        Shoot("tutorial-shop", "--autoplay 1 --seed 1 --screenshot-at shop-tutorial",
              R"({"LevelInfo":{"Level":2,"PassThrough":2},"Currency":130,)"
              R"("Tutorials":{"BaseTutorialCompleted":true,"SuperPunchTutorialComplete":true}})");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, {0.64f, 0.45f, 0.8f, 0.55f}, White), 500) << "the hand under the upgrade";
    EXPECT_GT(CountPixels(image, {0.2f, 0.58f, 0.8f, 0.63f}, Gold), 800) << "its title";
    auto brightOrange = [](int r, int g, int b) { return r > 190 && g > 110 && g < 160 && b < 70; };
    const Region damageButton{0.54f, 0.24f, 0.93f, 0.43f};
    EXPECT_GT(CountPixels(image, damageButton, brightOrange), Area(image, damageButton) / 2);
    EXPECT_LT(CountPixels(image, {0.2f, 0.78f, 0.8f, 0.83f}, White), 20) << "tap to start, dimmed";
}

} // namespace
