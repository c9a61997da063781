// The combo editor's tutorials in the real program: a picture of the step that asks for the drag,
// and the bot passing through every editor tutorial it meets on a fresh installation.

#include "Screenshots.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

using GameTesting::CountPixels;
using GameTesting::Region;
using Screenshots = GameTesting::Screenshots;

bool TutorialGold(int r, int g, int b) {
    return r > 230 && g > 190 && b < 110;
}
bool BrawlerOrange(int r, int g, int b) {
    return r > 220 && g > 140 && g < 190 && b < 70;
}
bool Bright(int r, int g, int b) {
    return r + g + b > 300;
}

// A save whose second combo has just been unlocked: the bot opens the editor for its badge, and
// tutorial 1 starts; the picture is taken once its drag step shows.
TEST_F(Screenshots, TheEditorTutorialPointsTheNewCombosCopyAtTheEmptySlot) {
    const Platform::Image image =
        Shoot("editor-tutorial", "--autoplay 1 --seed 1 --screenshot-at editor-tutorial",
              R"({"UnlockedCombos":[0,1],"CombosInRotation":[0,-1,-1,-1],"NewComboUnlocked":true})");
    ASSERT_GT(image.width, 0);
    const Region slot0{0.09f, 0.345f, 0.27f, 0.445f}, slot1{0.27f, 0.33f, 0.51f, 0.46f};
    const Region hand{0.33f, 0.27f, 0.45f, 0.34f}, title{0.3f, 0.11f, 0.7f, 0.16f};
    const Region cell0{0.09f, 0.51f, 0.27f, 0.61f}, lockedCells{0.52f, 0.51f, 0.9f, 0.72f};
    const Region shelf{0.2f, 0.76f, 0.8f, 0.86f};
    EXPECT_GT(CountPixels(image, slot1, TutorialGold), 2000) << "the ring around the slot to drop on";
    EXPECT_LT(CountPixels(image, slot0, TutorialGold), 20) << "and no other slot";
    EXPECT_GT(CountPixels(image, hand, TutorialGold), 800) << "the arrow above it";
    EXPECT_GT(CountPixels(image, title, TutorialGold), 300) << "the step's title";
    EXPECT_GT(CountPixels(image, cell0, BrawlerOrange), 2000) << "the copy of the new combo, undimmed";
    EXPECT_LT(CountPixels(image, lockedCells, Bright), 50) << "the rest of the editor is dimmed";
    EXPECT_LT(CountPixels(image, shelf, Bright), 50);
}

TEST(EditorTutorialPlay, FifteenPlaysOnAFreshSavePassThroughEveryEditorTutorialAndSaveTheirFlags) {
    const auto dir = GameTesting::FreshDirectory("editor-tutorials");
    const auto run = GameTesting::RunProgram("--headless --autoplay 15 --seed 1", dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (int tutorial = 1; tutorial <= 3; ++tutorial) {
        const std::string step = "editor tutorial " + std::to_string(tutorial) + ": ";
        EXPECT_NE(run.output.find(step + "dragged"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(step + "done"), std::string::npos) << run.output;
    }
    // In order: each one after the one before it.
    EXPECT_LT(run.output.find("editor tutorial 1: done"), run.output.find("editor tutorial 2: "));
    EXPECT_LT(run.output.find("editor tutorial 2: done"), run.output.find("editor tutorial 3: "));
    std::ifstream file(dir / "Prog" / "SData.json");
    const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["Tutorials"]["CurrentInventoryTutorial"], 4);
    EXPECT_EQ(save["Tutorials"]["InventoryTutorialsCompletion"], nlohmann::json::parse("[true,true,true]"));
}

} // namespace
