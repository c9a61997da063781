// Screenshots of the fight's feel in a window: a blow landing on an enemy (its flash), and the
// combo readout with its counter. The bot plays level 1; each run ends at its moment of play.

#include "Screenshots.h"

#include <gtest/gtest.h>

namespace {

using GameTesting::CountPixels;
using GameTesting::Region;
using Screenshots = GameTesting::Screenshots;

bool FlashCream(int r, int g, int b) {
    return r > 215 && g > 210 && b > 185;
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

TEST_F(Screenshots, ALandedBlowFlashesTheStruckEnemy) {
    const Platform::Image image = Shoot("impact", "--autoplay 1 --seed 1 --screenshot-at impact");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, kFighters, FlashCream), 1500) << "the enemy's body in the flash colour";
    EXPECT_LT(CountPixels(image, kCounter, CounterOrange), 50) << "one blow is no chain yet";
}

TEST_F(Screenshots, AChainShowsTheCombosNameAndItsCounter) {
    const Platform::Image image = Shoot("combo", "--autoplay 1 --seed 1 --screenshot-at combo");
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, kComboName, ComboYellow), 500) << "the combo's name";
    EXPECT_GT(CountPixels(image, kCounter, CounterOrange), 500) << "the hit counter";
}

} // namespace
