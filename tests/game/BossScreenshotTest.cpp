// Screenshots of level 6 in a window: the boss's entrance (its title over the screen, the camera
// turned to it), the boss behind its guard, and a crowded stage where every fighter shows in its
// own colours. The bot plays;
// each run ends at its moment of play.

#include "Screenshots.h"

#include <gtest/gtest.h>

namespace {

using GameTesting::CountPixels;
using GameTesting::Region;
using Screenshots = GameTesting::Screenshots;

bool TitleGold(int r, int g, int b) {
    return r > 220 && g > 180 && g < 230 && b < 110;
}
bool BossIvory(int r, int g, int b) {
    return r > 190 && g > 180 && b > 150 && r - b < 60 && r - g < 25;
}
bool BossMaroon(int r, int g, int b) {
    return r > 80 && r < 160 && g < 45 && b < 55;
}
// The guard's gold shell over the boss and the dark wall behind it.
bool GuardShell(int r, int g, int b) {
    return r > 110 && r < 180 && g > 90 && g < 155 && b > 35 && b < 105 && r > g && g > b && r - b > 50;
}
bool PlayerBlue(int r, int g, int b) {
    return b > 150 && r < 90 && g > 80 && g < 170;
}
bool ThugRed(int r, int g, int b) {
    return r > 150 && g < 90 && b < 80;
}
bool RunnerGreen(int r, int g, int b) {
    return g > 120 && r < 110 && b < 130 && g > r + 40;
}
bool BrutePurple(int r, int g, int b) {
    return b > 140 && r > 90 && r < 170 && g < 110;
}

// The title's band, below the level's progress bar; the fighters, between their bars and the floor.
const Region kTitle{0, 0.17f, 1, 0.33f};
const Region kFighters{0, 0.45f, 1, 0.68f};

TEST_F(Screenshots, TheBossWalksInUnderItsTitle) {
    const Platform::Image image =
        Shoot("boss-entrance", "--autoplay 1 --seed 2 --level 6 --screenshot-at boss-entrance",
              GameTesting::kLessonsDone);
    ASSERT_GT(image.width, 0);
    const int title = CountPixels(image, kTitle, TitleGold);
    const int ivory = CountPixels(image, kFighters, BossIvory);
    const int maroon = CountPixels(image, kFighters, BossMaroon);
    EXPECT_GT(title, 1800) << "the boss's name in gold";
    EXPECT_GT(ivory, 2000) << "the boss's ivory shirt";
    EXPECT_GT(maroon, 1500) << "its maroon trousers";
}

TEST_F(Screenshots, TheBossStandsBehindItsGuard) {
    const Platform::Image image =
        Shoot("boss-guard", "--autoplay 1 --seed 3 --level 6 --screenshot-at boss-guard",
              GameTesting::kLessonsDone);
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, kFighters, GuardShell), 4000) << "the guard's shell";
}

TEST_F(Screenshots, ACrowdedStageShowsEveryFighterInItsOwnColours) {
    const Platform::Image image =
        Shoot("crowd", "--autoplay 1 --seed 1 --level 6 --screenshot-at crowd", GameTesting::kLessonsDone);
    ASSERT_GT(image.width, 0);
    const int blue = CountPixels(image, kFighters, PlayerBlue);
    const int red = CountPixels(image, kFighters, ThugRed);
    const int green = CountPixels(image, kFighters, RunnerGreen);
    const int purple = CountPixels(image, kFighters, BrutePurple);
    EXPECT_GT(blue, 350) << "the player";
    EXPECT_GT(red, 800) << "a thug";
    EXPECT_GT(green, 500) << "a runner";
    EXPECT_GT(purple, 800) << "a brute";
    EXPECT_LT(CountPixels(image, kFighters, GuardShell), 2500) << "no boss's guard";
}

} // namespace
