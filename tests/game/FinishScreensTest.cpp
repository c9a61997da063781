// The finish screens in real plays of the bot: revives through a watched video, the reward and
// its wheel, bonus levels taken, and what they pay.

#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using GameTesting::FreshDirectory;
using GameTesting::RunProgram;
using Json = nlohmann::json;

Json ReadContent(const std::string& relative) {
    std::ifstream in(std::string(BRAKKA_CONTENT_DIR) + "/" + relative);
    return Json::parse(in);
}

// What the enemies of a level drop when all of them are beaten: every spawn entry of its stages.
int DroppedMoneyOfLevel(int number) {
    const std::string scene = ReadContent("scenes/Level" + std::to_string(number) + ".json").dump();
    const std::regex config("\"_config\":\"([^\"]+)\"");
    int total = 0;
    for (auto it = std::sregex_iterator(scene.begin(), scene.end(), config); it != std::sregex_iterator();
         ++it) {
        const Json spawns = ReadContent("assets/spawns/" + (*it)[1].str() + ".json");
        for (const Json& entry : spawns["_sequence"]) {
            const Json fighter =
                ReadContent("templates/fighters/" + entry["_unit"].get<std::string>() + ".json");
            for (const Json& component : fighter["components"]) {
                if (component["type"] != "Unit") continue;
                const std::string unitConfig = component["_unitConfig"];
                total += ReadContent("assets/fighters/" + unitConfig + ".json")["_moneyDropCount"].get<int>();
            }
        }
    }
    return total;
}

// The plain reward of a level, from the game scene's table.
int RewardOfLevel(int number) {
    const Json scene = ReadContent("scenes/Game.json");
    for (const Json& object : scene["objects"]) {
        if (object.value("name", "") != "Controller") continue;
        for (const Json& component : object["components"]) {
            if (component["type"] == "MoneyAddSettings")
                return component["_addMoneyAfterLevelPassed"][number - 1]["MoneyToAdd"].get<int>();
        }
    }
    return -1;
}

struct Play {
    int level = 0; // 0 for a bonus level
    bool won = false;
    bool revived = false;
    std::string reward;
    int money = 0;
    int moneyBefore = 0; // the balance the play started with, after any purchase in the shop
};

Play ParsePlay(const std::string& line) {
    Play play;
    char result[8] = {}, reward[16] = {};
    if (std::sscanf(line.c_str(), "play %*d: level %d, %7[a-z], %*f s, money %d, ", &play.level, result,
                    &play.money) != 3) {
        std::sscanf(line.c_str(), "play %*d: bonus, %7[a-z], %*f s, money %d, ", result, &play.money);
    }
    play.won = std::string(result) == "won";
    play.revived = line.find(", revived,") != std::string::npos;
    const auto at = line.find("reward ");
    if (at != std::string::npos) std::sscanf(line.c_str() + at, "reward %15s", reward);
    play.reward = reward;
    return play;
}

class FinishScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dataDirectory = FreshDirectory("finish-screens");
        // A seed whose twenty plays hold a revived win of an ordinary level.
        run = RunProgram("--headless --autoplay 20 --seed 7", dataDirectory);
        // The shop's purchases between plays ("upgrade: Damage level 2, money 26") move the balance too.
        std::istringstream output(run.output);
        int balance = 0;
        for (std::string line; std::getline(output, line);) {
            int after = 0;
            if (std::sscanf(line.c_str(), "upgrade: %*s level %*d, money %d", &after) == 1) balance = after;
            if (line.rfind("play ", 0) != 0) continue;
            Play play = ParsePlay(line);
            play.moneyBefore = balance;
            balance = play.money;
            plays.push_back(play);
        }
    }
    static inline GameTesting::ProgramRun run;
    static inline std::filesystem::path dataDirectory;
    static inline std::vector<Play> plays;
};

TEST_F(FinishScreens, TheBotRevivesWatchesTheWheelsVideoAndTakesABonusLevel) {
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(plays.size(), 20u) << run.output;
    int revived = 0, videos = 0, bonuses = 0;
    for (const Play& play : plays) {
        revived += play.revived;
        videos += play.reward == "video";
        bonuses += play.level == 0;
        EXPECT_FALSE(play.reward == "none") << "every finished play pays a reward";
    }
    EXPECT_GE(revived, 1) << run.output;
    EXPECT_GE(videos, 1) << run.output;
    EXPECT_GE(bonuses, 1) << run.output;
}

// A level lost, revived through a watched video, then won: the balance grows by the money of every
// enemy of the level plus exactly the reward chosen on the win screen.
TEST_F(FinishScreens, ARevivedWinPaysTheDropsAndTheChosenReward) {
    ASSERT_EQ(run.exitCode, 0) << run.output;
    bool found = false;
    for (std::size_t i = 1; i < plays.size() && !found; ++i) {
        const Play& play = plays[i];
        if (!play.revived || !play.won || play.level == 0) continue;
        found = true;
        SCOPED_TRACE(run.playLines[i]);
        const int paid = play.money - play.moneyBefore - DroppedMoneyOfLevel(play.level);
        const int reward = RewardOfLevel(play.level);
        if (play.reward == "plain") {
            EXPECT_EQ(paid, reward);
        } else {
            ASSERT_EQ(play.reward, "video");
            EXPECT_TRUE(paid == 2 * reward || paid == 3 * reward || paid == 5 * reward) << paid;
        }
    }
    ASSERT_TRUE(found) << "no revived win in these plays:\n" << run.output;

    // The revive's video was shown, and rewarded, on the stand-in network.
    std::ifstream events(dataDirectory / "sdk-events.jsonl");
    int showLine = -1, rewardLine = -1, request = -1, number = 0;
    for (std::string line; std::getline(events, line); ++number) {
        const Json call = Json::parse(line);
        if (call["call"] == "rewarded.show" && call["placement"] == "Revive" && showLine < 0) {
            showLine = number;
            request = call["request"];
        }
        if (call["call"] == "onAdReceivedReward" && call.value("request", -2) == request && rewardLine < 0)
            rewardLine = number;
    }
    ASSERT_GE(showLine, 0) << "no revive video shown";
    EXPECT_GT(rewardLine, showLine) << "the reward comes after the show";
}

} // namespace
