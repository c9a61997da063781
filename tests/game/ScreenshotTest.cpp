// Screenshots of the real program in a window: the start screen and the middle of a fight.
// They need a display; scripts/test.sh runs the tests under Xvfb.

#include "Screenshots.h"

#include <gtest/gtest.h>

namespace {

using GameTesting::CountPixels;

bool White(int r, int g, int b) {
    return r > 230 && g > 230 && b > 230;
}
bool PlayerShirt(int r, int g, int b) {
    return b > 110 && b > r + 60 && b > g + 20;
}
bool EnemyRed(int r, int g, int b) {
    return r > 90 && r > 2 * g && r > 2 * b;
}
bool EnemyGreen(int r, int g, int b) {
    return g > 90 && g > r + 50 && g > b + 30;
}
bool EnemyPurple(int r, int g, int b) {
    return b > 100 && r > 80 && g < r - 30 && g < b - 40;
}
bool MoneyYellow(int r, int g, int b) {
    return r > 200 && g > 160 && b < 120;
}

using Screenshots = GameTesting::Screenshots;

TEST_F(Screenshots, StartScreenShowsTheLevelAndThePrompt) {
    const Platform::Image image = Shoot("start", "--frames 90");
    ASSERT_GT(image.width, 0);
    // "Level 1" near the top, "Tap to start" near the bottom, both in white letters.
    EXPECT_GT(CountPixels(image, {0.2f, 0.08f, 0.8f, 0.25f}, White), 200);
    EXPECT_GT(CountPixels(image, {0.2f, 0.72f, 0.8f, 0.85f}, White), 200);
    // The player stands in the arena.
    EXPECT_GT(CountPixels(image, {0, 0, 1, 1}, PlayerShirt), 150);
}

TEST_F(Screenshots, AFightShowsThePlayerEnemiesAndTheHud) {
    // The bot taps to start and fights; about 10 s in, level 1 is in its second stage.
    const Platform::Image image = Shoot("fight", "--autoplay 1 --seed 1 --frames 600");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, {0, 0, 1, 1}, PlayerShirt), 150);
    const int enemies = CountPixels(image, {0, 0, 1, 1}, EnemyRed) +
                        CountPixels(image, {0, 0, 1, 1}, EnemyGreen) +
                        CountPixels(image, {0, 0, 1, 1}, EnemyPurple);
    EXPECT_GT(enemies, 150);
    // The money counter in the top-right corner.
    EXPECT_GT(CountPixels(image, {0.6f, 0, 1, 0.12f}, MoneyYellow), 40);
}

} // namespace
