// The built-in bot plays the real game headless, through the same input path as a finger.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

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

// Level 6 ends with the boss alone: a won play has got through its entrance, guard and charges.
TEST(Autoplay, BeatsTheBossOfTheLastLevelOnAFixedSeed) {
    const auto dir = FreshDirectory("boss");
    GameTesting::WriteSave(dir, GameTesting::kLessonsDone);
    const auto run = RunProgram("--headless --autoplay 1 --seed 3 --level 6", dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.playLines.size(), 1u) << run.output;
    EXPECT_NE(run.playLines[0].find("level 6, won"), std::string::npos) << run.output;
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

// With money enough the bot shops before a play, through the start screen's buttons: the first
// level of either upgrade costs 100.
TEST(Autoplay, BuysAnUpgradeOnceItCanPayForOne) {
    const auto run = RunProgram("--headless --autoplay 6 --seed 1", FreshDirectory("shopping"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(run.output);
    int moneyBefore = -1, moneyAfter = -1;
    char name[16] = {};
    for (std::string line; std::getline(lines, line);) {
        const auto total = line.rfind(", total ");
        if (line.rfind("upgrade: ", 0) == 0) {
            ASSERT_EQ(std::sscanf(line.c_str(), "upgrade: %15s level 1, money %d", name, &moneyAfter), 2)
                << line;
            break;
        }
        if (total != std::string::npos) moneyBefore = std::stoi(line.substr(total + 8));
    }
    ASSERT_GE(moneyAfter, 0) << "no upgrade bought:\n" << run.output;
    EXPECT_TRUE(std::string(name) == "Health" || std::string(name) == "Damage") << name;
    EXPECT_GE(moneyBefore, 100);
    EXPECT_EQ(moneyAfter, moneyBefore - 100);
}

// A new player meets each lesson once, at its moment, and the save remembers every one of them.
TEST(Autoplay, FollowsEveryLessonOnceAndTheSaveRemembersThem) {
    const auto data = FreshDirectory("lessons");
    const auto run = RunProgram("--headless --autoplay 15 --seed 1", data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream lines(run.output);
    std::vector<std::string> lessons;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("tutorial: ", 0) == 0) lessons.push_back(line);
    }
    EXPECT_EQ(lessons,
              (std::vector<std::string>{"tutorial: basic, tapped", "tutorial: super punch, pressed SUPER",
                                        "tutorial: shop, bought the upgrade it points at"}))
        << run.output;
    std::ifstream file(data / "Prog" / "SData.json");
    const std::string save((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const char* flag : {"\"BaseTutorialCompleted\":true", "\"UpgradeTutorialComplete\":true",
                             "\"SuperPunchTutorialComplete\":true"})
        EXPECT_NE(save.find(flag), std::string::npos) << flag << " in " << save;
}

} // namespace
