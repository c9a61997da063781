// Screenshots of the real program in a window: the start screen and the middle of a fight.
// They need a display; scripts/test.sh runs the tests under Xvfb.

#include "ProgramRun.h"
#include "platform/ui/ImageFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using GameTesting::FreshDirectory;
using GameTesting::RunProgram;

struct Region {
    float left, top, right, bottom; // fractions of the picture, top-left origin
};

// How many pixels of the region satisfy the test. Pictures keep their rows bottom-up, like the
// screen's pixel coordinates.
int CountPixels(const Platform::Image& image, Region region, const std::function<bool(int, int, int)>& test) {
    int count = 0;
    for (int y = int(region.top * image.height); y < int(region.bottom * image.height); ++y) {
        for (int x = int(region.left * image.width); x < int(region.right * image.width); ++x) {
            const std::size_t row = std::size_t(image.height - 1 - y);
            const auto* p = &image.rgba[(row * image.width + x) * 4];
            if (test(p[0], p[1], p[2])) ++count;
        }
    }
    return count;
}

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

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
#if defined(__SANITIZE_ADDRESS__)
        // The display stack (D-Bus, the GL driver) keeps allocations until exit, after it has
        // unloaded the driver, so the leak checker cannot tell them from ours in a windowed run.
        // Headless runs of the program are still checked.
        ::setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
#endif
    }
    Platform::Image Shoot(const std::string& name, const std::string& arguments) {
        const auto dir = FreshDirectory(name);
        const auto file = dir / (name + ".png");
        const auto run = RunProgram(arguments + " --screenshot '" + file.string() + "'", dir / "data");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::string error;
        auto image = Platform::LoadImageFile(file.string(), &error);
        if (!image) {
            ADD_FAILURE() << "no screenshot: " << error;
            return {};
        }
        return *image;
    }
};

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

// --record (scripts/make-fight-gif.sh): every 4th frame as a numbered picture of the same screen.
TEST_F(Screenshots, RecordWritesEveryFourthFrame) {
    const auto dir = FreshDirectory("record");
    // 1.6 s: past the fade, the start screen shows the player.
    const auto run = RunProgram("--frames 100 --record '" + (dir / "frames").string() + "'", dir / "data");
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
