// Screenshots of the real program: the start screen and the middle of a fight. The program runs
// headless and draws its last frame offscreen (EGL on Mesa's software rasteriser), so no display
// is needed and the picture is the same on every run. A machine that cannot render fails here.

#include "Screenshots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using GameTesting::CountPixels;
using GameTesting::FreshDirectory;
using GameTesting::Region;
using GameTesting::RunProgram;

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
bool WheelBlue(int r, int g, int b) {
    return b > 200 && r < 110 && g > 140 && g < 200;
}
bool WheelGreen(int r, int g, int b) {
    return g > 180 && r > 110 && r < 170 && b < 110;
}
bool WheelPink(int r, int g, int b) {
    return r > 220 && g < 110 && b > 120 && b < 190;
}
bool OfferGreen(int r, int g, int b) {
    return g > 200 && r > 100 && r < 150 && b > 110 && b < 160;
}
bool MoneyYellow(int r, int g, int b) {
    return r > 200 && g > 160 && b < 120;
}

// Within tol of a colour on every channel: the interface's own flat colours.
std::function<bool(int, int, int)> Near(int r, int g, int b, int tol = 20) {
    return [=](int pr, int pg, int pb) {
        return std::abs(pr - r) <= tol && std::abs(pg - g) <= tol && std::abs(pb - b) <= tol;
    };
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
    // The bot taps to start and fights; about 10 s in, level 1 is in its second stage (frames
    // counted for a player who has had the lessons: a new one pauses for the first).
    const Platform::Image image =
        Shoot("fight", "--autoplay 1 --seed 1 --frames 600", GameTesting::kLessonsDone);
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, {0, 0, 1, 1}, PlayerShirt), 150);
    const int enemies = CountPixels(image, {0, 0, 1, 1}, EnemyRed) +
                        CountPixels(image, {0, 0, 1, 1}, EnemyGreen) +
                        CountPixels(image, {0, 0, 1, 1}, EnemyPurple);
    EXPECT_GT(enemies, 150);
    // The money counter in the top-right corner.
    EXPECT_GT(CountPixels(image, {0.6f, 0, 1, 0.12f}, MoneyYellow), 40);
}

// The shop between levels: with 120 money the damage level (100) can be bought and shows bright;
// the health level (150) cannot, so it is dimmed and offered for a video instead.
TEST_F(Screenshots, TheStartScreenShowsTheShopWithAnAffordableAndAnUnaffordableUpgrade) {
    const Platform::Image image =
        Shoot("shop", "--frames 90",
              R"({"Currency":120,"Upgrades":{"HealthUpgradeLevel":1,"DamageUpgradeLevel":0}})");
    ASSERT_GT(image.width, 0);
    const Region healthButton{0.07f, 0.24f, 0.46f, 0.43f}, damageButton{0.54f, 0.24f, 0.93f, 0.43f};
    // The damage side starts right of the player's health bar, which stands at that height too.
    const Region healthVideo{0.09f, 0.45f, 0.44f, 0.49f}, damageVideo{0.62f, 0.45f, 0.91f, 0.49f};
    auto brightOrange = [](int r, int g, int b) { return r > 190 && g > 110 && g < 160 && b < 70; };
    auto brightRed = [](int r, int g, int b) { return r > 180 && g < 90 && b < 100; };
    auto dimRed = [](int r, int g, int b) { return r > 55 && r < 110 && g < 45 && b < 50; };
    auto videoGreen = [](int r, int g, int b) { return g > 140 && g > r + 60 && g > b + 40; };
    const int area = int(0.39f * image.width * 0.19f * image.height);
    EXPECT_GT(CountPixels(image, damageButton, brightOrange), area / 2);
    EXPECT_GT(CountPixels(image, healthButton, dimRed), area / 2);
    EXPECT_LT(CountPixels(image, healthButton, brightRed), area / 50);
    EXPECT_GT(CountPixels(image, healthVideo, videoGreen), 1000);
    EXPECT_LT(CountPixels(image, damageVideo, videoGreen), 50);
    // The gold money icons beside both prices, and the balance in the top-right corner.
    EXPECT_GT(CountPixels(image, {0.07f, 0.36f, 0.46f, 0.42f}, MoneyYellow), 100);
    EXPECT_GT(CountPixels(image, {0.54f, 0.36f, 0.93f, 0.42f}, MoneyYellow), 100);
    EXPECT_GT(CountPixels(image, {0.6f, 0, 1, 0.12f}, MoneyYellow), 40);
}

// Level 1 won: the reward pop-up with the wheel whose arrow swings over its coloured sections.
TEST_F(Screenshots, TheWinScreenShowsTheMultiplierWheel) {
    const Platform::Image image =
        ShootFinishScreen("win", "win", "--autoplay 1 --seed 1 --frames 1700", GameTesting::kLessonsDone);
    ASSERT_GT(image.width, 0);
    const Region wheel{0.15f, 0.2f, 0.85f, 0.45f};
    EXPECT_GT(CountPixels(image, wheel, WheelBlue), 1000);
    EXPECT_GT(CountPixels(image, wheel, WheelGreen), 1000);
    EXPECT_GT(CountPixels(image, wheel, WheelPink), 500);
    // The video button below it.
    EXPECT_GT(CountPixels(image, {0.2f, 0.5f, 0.8f, 0.6f}, OfferGreen), 2000);
}

// Level 1 lost: the revive offer.
TEST_F(Screenshots, TheLoseScreenOffersTheRevive) {
    const Platform::Image image =
        ShootFinishScreen("lose", "lose", "--autoplay 1 --seed 1 --frames 3300", GameTesting::kLessonsDone);
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, {0.2f, 0.4f, 0.8f, 0.55f}, OfferGreen), 2000);
    // Its dark label.
    EXPECT_GT(
        CountPixels(image, {0.2f, 0.4f, 0.8f, 0.55f}, [](int r, int g, int b) { return r + g + b < 150; }),
        200);
}

TEST_F(Screenshots, AFightShowsHealthBarsADamageNumberAnArrowAndTheProgressBar) {
    // The README's picture: level 1's second stage, an enemy just hit, another coming in from the right.
    const Platform::Image image =
        Shoot("feedback", "--autoplay 1 --seed 1 --frames 600", GameTesting::kLessonsDone);
    ASSERT_GT(image.width, 0);
    EXPECT_GT(CountPixels(image, {0, 0.3f, 1, 0.75f}, Near(62, 224, 90)), 200) << "the player's green bar";
    EXPECT_GT(CountPixels(image, {0, 0.3f, 1, 0.75f}, Near(255, 59, 48)), 20) << "an enemy's red bar";
    EXPECT_GT(CountPixels(image, {0, 0.2f, 1, 0.75f}, Near(255, 140, 26, 40)), 40)
        << "an orange damage number";
    const int arrows = CountPixels(image, {0, 0.3f, 0.15f, 0.7f}, Near(255, 176, 0)) +
                       CountPixels(image, {0.85f, 0.3f, 1, 0.7f}, Near(255, 176, 0));
    EXPECT_GT(arrows, 150) << "an arrow at a screen edge";
    EXPECT_GT(CountPixels(image, {0.1f, 0.08f, 0.9f, 0.2f}, Near(47, 208, 255)), 100)
        << "the progress bar's fill";
    EXPECT_GT(CountPixels(image, {0.1f, 0.08f, 0.9f, 0.2f}, White), 100) << "the level's name and the counts";
}

// --record-frames (scripts/make-fight-gif.sh): every 4th frame as a numbered picture of the same screen.
TEST_F(Screenshots, RecordWritesEveryFourthFrame) {
    const auto dir = FreshDirectory("record");
    // 1.6 s: past the fade, the start screen shows the player.
    const auto run =
        RunProgram("--frames 100 --record-frames '" + (dir / "frames").string() + "'", dir / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "frames"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(names[0], "frame-00000.png");
    EXPECT_EQ(names[1], "frame-00004.png");
    EXPECT_EQ(names[24], "frame-00096.png");
    std::string error;
    const auto last = Platform::LoadImageFile((dir / "frames" / names[24]).string(), &error);
    ASSERT_TRUE(last) << error;
    EXPECT_GT(CountPixels(*last, {0, 0, 1, 1}, PlayerShirt), 150);
}

} // namespace

namespace {

// The combo editor from a save with combos 0 to 2 and its tutorials done: the bot opens it (the
// badge shows a new combo), drags Brawler from the inventory into the second slot, and the
// preview stage plays it.
TEST_F(Screenshots, TheComboEditorShowsTheDraggedComboInItsSlotAndPlaysItsPreview) {
    ::setenv("BRAKKA_BOT_POSE", "editor", 1);
    const Platform::Image image = Shoot(
        "combo-editor", "--autoplay 1 --seed 1 --frames 300",
        R"({"UnlockedCombos":[0,1,2],"CombosInRotation":[0,-1,-1,-1],"NewComboUnlocked":true,)"
        R"("Tutorials":{"CurrentInventoryTutorial":4,"InventoryTutorialsCompletion":[true,true,true]}})");
    ::unsetenv("BRAKKA_BOT_POSE");
    ASSERT_GT(image.width, 0);
    const Region preview{0.28f, 0.095f, 0.72f, 0.26f};
    auto stageBlue = [](int r, int g, int b) { return r < 60 && g > 40 && g < 65 && b > 65 && b < 95; };
    EXPECT_GT(CountPixels(image, preview, stageBlue), 5000) << "the stage's picture is shown";
    EXPECT_GT(CountPixels(image, preview, PlayerShirt), 40) << "with the preview fighter on it";
    auto brawlerOrange = [](int r, int g, int b) { return r > 220 && g > 140 && g < 190 && b < 70; };
    auto oneTwoRed = [](int r, int g, int b) { return r > 200 && g < 110 && b < 110; };
    const Region slot0{0.09f, 0.345f, 0.27f, 0.445f}, slot1{0.3f, 0.345f, 0.48f, 0.445f};
    const Region slot2{0.52f, 0.345f, 0.69f, 0.445f}, cell0{0.09f, 0.51f, 0.27f, 0.61f};
    EXPECT_GT(CountPixels(image, slot0, oneTwoRed), 2000);
    EXPECT_GT(CountPixels(image, slot1, brawlerOrange), 2000);
    EXPECT_LT(CountPixels(image, slot2, brawlerOrange), 20);
    EXPECT_LT(CountPixels(image, cell0, brawlerOrange), 20) << "the inventory cell it came from is empty";
}

// Level 1 won on a save with the lessons done: the bar toward the first combo fills its first half.
TEST_F(Screenshots, TheWinScreenShowsTheProgressTowardTheNextCombo) {
    const Platform::Image image = ShootFinishScreen(
        "combo-progress", "win", "--autoplay 1 --seed 1 --frames 1380", GameTesting::kLessonsDone);
    ASSERT_GT(image.width, 0);
    auto fillGreen = [](int r, int g, int b) { return g > 200 && r > 100 && r < 150 && b > 120 && b < 160; };
    auto barDark = [](int r, int g, int b) { return r < 60 && g < 60 && b < 60; };
    const Region left{0.16f, 0.445f, 0.48f, 0.47f}, right{0.52f, 0.445f, 0.84f, 0.47f};
    EXPECT_GT(CountPixels(image, left, fillGreen), 2000);
    EXPECT_LT(CountPixels(image, right, fillGreen), 20);
    EXPECT_GT(CountPixels(image, right, barDark), 2000);
}

} // namespace
