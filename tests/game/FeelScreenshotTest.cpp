// Screenshots of the fight's feel in a window: a blow landing on an enemy (its flash and sparks),
// the combo readout with its counter, and slow motion's vignette. The bot plays level 1; each run
// ends at its moment of play.

#include "Screenshots.h"

#include <gtest/gtest.h>

namespace {

using GameTesting::CountPixels;
using GameTesting::Region;
using Screenshots = GameTesting::Screenshots;

bool FlashCream(int r, int g, int b) {
    return r > 215 && g > 210 && b > 185;
}
// The player's blue shirt heated toward white: the streaks of the player's blows. The sky is of
// the same family but lies above the fighters.
bool SparkBlue(int r, int, int b) {
    return b > 200 && b > r + 25 && r > 90;
}
// The vignette's dusk blue over the wall (whose brick is red over blue).
bool DuskBlue(int r, int g, int b) {
    return b > r + 15 && g < 190;
}
bool Brick(int r, int, int b) {
    return r > b + 30;
}
bool ComboYellow(int r, int g, int b) {
    return r > 220 && g > 195 && g < 240 && b < 120;
}
bool CounterOrange(int r, int g, int b) {
    return r > 220 && g > 130 && g < 185 && b < 90;
}

// Between the fighters' bars and the floor's edge: the fighters' bodies.
const Region kFighters{0, 0.5f, 1, 0.68f};
const Region kComboName{0.15f, 0.16f, 0.85f, 0.22f};
const Region kCounter{0.6f, 0.3f, 1, 0.4f};
// The wall at the screen's left and right edges, and in its middle.
const Region kLeftEdge{0, 0.3f, 0.03f, 0.6f};
const Region kRightEdge{0.97f, 0.3f, 1, 0.6f};
const Region kWallMiddle{0.35f, 0.3f, 0.65f, 0.4f};

TEST_F(Screenshots, ALandedBlowFlashesTheStruckEnemyAndThrowsSparks) {
    const Platform::Image image = Shoot("impact", "--autoplay 1 --seed 1 --screenshot-at impact");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, kFighters, FlashCream), 1500) << "the enemy's body in the flash colour";
    // Without the streaks, the fighters' band has no such pixels (two at most).
    EXPECT_GT(CountPixels(image, kFighters, SparkBlue), 150) << "streaks in the striking player's colour";
    EXPECT_LT(CountPixels(image, kCounter, CounterOrange), 50) << "one blow is no chain yet";
}

TEST_F(Screenshots, AChainShowsTheCombosNameAndItsCounter) {
    const Platform::Image image = Shoot("combo", "--autoplay 1 --seed 1 --screenshot-at combo");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, kComboName, ComboYellow), 500) << "the combo's name";
    EXPECT_GT(CountPixels(image, kCounter, CounterOrange), 500) << "the hit counter";
}

TEST_F(Screenshots, SlowMotionClosesAVignetteIn) {
    const Platform::Image image =
        Shoot("slow-motion", "--autoplay 1 --seed 1 --screenshot-at slow-motion", GameTesting::kLessonsDone);
    ASSERT_GT(image.width, 0);
    const int edge = CountPixels(image, kLeftEdge, [](int, int, int) { return true; });
    EXPECT_GT(CountPixels(image, kLeftEdge, DuskBlue), edge / 2) << "the left edge in the vignette's blue";
    EXPECT_GT(CountPixels(image, kRightEdge, DuskBlue), edge / 2) << "the right edge too";
    const int middle = CountPixels(image, kWallMiddle, [](int, int, int) { return true; });
    EXPECT_GT(CountPixels(image, kWallMiddle, Brick), middle / 2) << "the middle stays clear";
}

} // namespace
