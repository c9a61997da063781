// The built-in bot plays the real game headless, through the same input path as a finger.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using GameTesting::FreshDirectory;
using GameTesting::RunProgram;

TEST(Autoplay, WinsTheFirstLevelOnAFixedSeed) {
    const auto run = RunProgram("--headless --autoplay 1 --seed 1", FreshDirectory("first-level"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.playLines.size(), 1u) << run.output;
    EXPECT_NE(run.playLines[0].find("level 1, won"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("summary: 1 plays, 1 won"), std::string::npos) << run.output;
}

TEST(Autoplay, TheSameSeedPlaysTheSameGame) {
    const auto first = RunProgram("--headless --autoplay 2 --seed 7", FreshDirectory("seed-a"));
    const auto second = RunProgram("--headless --autoplay 2 --seed 7", FreshDirectory("seed-b"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(first.playLines.size(), 2u) << first.output;
    EXPECT_EQ(first.output, second.output);
}

// A won level leads to the next one (after the last, the first), a lost one is played again; a
// bonus play may come between them.
TEST(Autoplay, WinsAdvanceAndLossesReplay) {
    const auto run = RunProgram("--headless --autoplay 8 --seed 1", FreshDirectory("sequence"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.playLines.size(), 8u) << run.output;
    int expected = 1;
    for (const std::string& line : run.playLines) {
        SCOPED_TRACE(line);
        int play = 0, level = 0;
        char result[8] = {};
        if (std::sscanf(line.c_str(), "play %d: level %d, %7[a-z]", &play, &level, result) != 3) {
            EXPECT_NE(line.find(": bonus, "), std::string::npos);
            continue;
        }
        EXPECT_EQ(level, expected);
        if (std::string(result) == "won") expected = level % 6 + 1;
    }
}

TEST(Autoplay, BadPlayCountsAreRefused) {
    for (const char* value : {"0", "-3", "many", ""}) {
        SCOPED_TRACE(value);
        const auto run = RunProgram(std::string("--headless --autoplay ") + value, FreshDirectory("bad"));
        EXPECT_EQ(run.exitCode, 2);
    }
}

} // namespace
