// The level numbers that reach the publisher's kit when the bot plays the real game: through the
// real game controller, the real save and the stand-in kit, so a report sent after the counter has
// moved (or before the play is counted) shows up here as a mismatched pair.

#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using GameTesting::FreshDirectory;
using GameTesting::RunProgram;

struct LevelReport {
    std::string call; // levelStarted, levelComplete or levelFailed
    int level = 0;
};

std::vector<LevelReport> KitLevelReports(const std::filesystem::path& dataDirectory) {
    std::vector<LevelReport> out;
    std::ifstream in(dataDirectory / "sdk-events.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto record = nlohmann::json::parse(line);
        const std::string call = record.value("call", "");
        if (record.value("sdk", "") == "vassikkit" && call.rfind("level", 0) == 0)
            out.push_back({call, record.at("level").get<int>()});
    }
    return out;
}

TEST(Analytics, EachPlayReportsOneLevelNumberFromStartToEndAndAWinMovesItOn) {
    const auto dir = FreshDirectory("analytics");
    const auto run = RunProgram("--headless --autoplay 4 --seed 1", dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<LevelReport> reports = KitLevelReports(dir);
    ASSERT_GE(reports.size(), 6u) << run.output;
    ASSERT_EQ(reports[0].call, "levelStarted");
    EXPECT_EQ(reports[0].level, 1) << "a fresh save plays level 1";
    int expected = 1;
    int wins = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const LevelReport& r = reports[i];
        SCOPED_TRACE(std::to_string(i) + ": " + r.call + " " + std::to_string(r.level));
        EXPECT_EQ(r.level, expected);
        if (r.call == "levelStarted") {
            ASSERT_TRUE(i + 1 == reports.size() || reports[i + 1].call != "levelStarted")
                << "every start ends before the next";
        } else if (r.call == "levelComplete") {
            ++expected;
            ++wins;
        }
    }
    EXPECT_GE(wins, 1) << run.output;
}

} // namespace
