#pragma once

// Screenshots of the real program (drawn offscreen, no display needed), and counts of their
// pixels by colour.

#include "ProgramRun.h"
#include "platform/ui/ImageFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace GameTesting {

struct Region {
    float left, top, right, bottom; // fractions of the picture, top-left origin
};

// How many pixels of the region satisfy the test. Pictures keep their rows bottom-up, like the
// screen's pixel coordinates.
inline int CountPixels(const Platform::Image& image, Region region,
                       const std::function<bool(int, int, int)>& test) {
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

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The GL driver keeps allocations until exit, after it has been unloaded, so the leak
        // checker cannot tell them from ours in a run that renders. Other runs are still checked.
        ::setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
#endif
    }
    // The bot stays on the finish screen (and with "lose" lets the enemies win) for the picture.
    Platform::Image ShootFinishScreen(const std::string& name, const char* pose, const std::string& arguments,
                                      const std::string& save = "") {
        ::setenv("BRAKKA_BOT_POSE", pose, 1);
        Platform::Image image = Shoot(name, arguments, save);
        ::unsetenv("BRAKKA_BOT_POSE");
        return image;
    }
    // Runs the program headless with these arguments and loads the picture of its last frame.
    // save: the save file's JSON for the run to start from, or empty for a fresh installation.
    Platform::Image Shoot(const std::string& name, const std::string& arguments,
                          const std::string& save = "") {
        const auto dir = GameTesting::FreshDirectory(name);
        const auto file = dir / (name + ".png");
        if (!save.empty()) GameTesting::WriteSave(dir / "data", save);
        const auto run = GameTesting::RunProgram(
            "--headless " + arguments + " --screenshot '" + file.string() + "'", dir / "data");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // BRAKKA_KEEP_SCREENSHOTS=DIR keeps a copy of each picture (for the pictures in docs/).
        if (const char* keep = std::getenv("BRAKKA_KEEP_SCREENSHOTS")) {
            std::error_code ignored;
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
        std::string error;
        auto image = Platform::LoadImageFile(file.string(), &error);
        if (!image) {
            ADD_FAILURE() << "no screenshot: " << error;
            return {};
        }
        return *image;
    }
};

} // namespace GameTesting
