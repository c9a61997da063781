// Screenshots of the super punch in a window: the lit button, and the super move's burst.
// The bot charges the super punch in level 1 (for the super move, as a player who has had the
// lesson); each run ends at its moment of play.

#include "Screenshots.h"

#include <gtest/gtest.h>

namespace {

using GameTesting::CountPixels;
using GameTesting::Region;
using Screenshots = GameTesting::Screenshots;

bool GlowOrange(int r, int g, int b) {
    return r > 200 && g > 100 && g < 180 && b < 110;
}
bool FillYellow(int r, int g, int b) {
    return r > 230 && g > 190 && b < 120;
}
bool BurstCyan(int r, int g, int b) {
    return r < 140 && g > 200 && b > 200;
}

const Region kButton{0.2f, 0.66f, 0.8f, 0.95f}; // the bottom middle, above the banner
// The same clear of the stage's front edge, where sparks and splashes of the fight may land.
const Region kButtonBelowStage{0.2f, 0.7f, 0.8f, 0.95f};
// Below the progress bar at the top, whose fill is cyan too.
const Region kArena{0, 0.17f, 1, 0.66f};

TEST_F(Screenshots, TheChargedSuperPunchButtonGlows) {
    const Platform::Image image = Shoot("super-lit", "--autoplay 1 --seed 1 --screenshot-at super-lit");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, kButton, GlowOrange), 3000) << "the glow around the button";
    EXPECT_GT(CountPixels(image, kButton, FillYellow), 3000) << "the full bar";
    EXPECT_LT(CountPixels(image, kArena, BurstCyan), 300) << "no super move yet";
}

TEST_F(Screenshots, TheSuperMoveBurstsOverTheArena) {
    const Platform::Image image =
        Shoot("super-move", "--autoplay 1 --seed 1 --screenshot-at super-move", GameTesting::kLessonsDone);
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, kArena, BurstCyan), 3000) << "the burst of the super move";
    EXPECT_LT(CountPixels(image, kButtonBelowStage, GlowOrange), 500) << "the pressed button is dark again";
}

} // namespace
