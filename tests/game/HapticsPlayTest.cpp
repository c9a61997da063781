/*
 * Plays one game that ends in a win and one that ends in a loss, each as a headless run in its own
 * data directory, then counts the haptic pulses the run left in sdk-events.jsonl. The log is read
 * after the program has exited, and each case checks both its own result pulse and the opposite
 * one.
 */
#include "ProgramRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace {

using GameTesting::FreshDirectory;
using GameTesting::WriteSave;

// The pulses the stand-in haptics engine was asked for in a run, counted by type.
std::map<std::string, int> PulsesIn(const std::filesystem::path& dataDirectory) {
    std::map<std::string, int> pulses;
    // A log that is not there gives no lines and an empty map, so the caller's expected count of 1
    // fails.
    std::ifstream events(dataDirectory / "sdk-events.jsonl");
    for (std::string line; std::getline(events, line);) {
        const auto call = nlohmann::json::parse(line);
        if (call.value("sdk", "") == "haptics") ++pulses[call.value("type", "")];
    }
    return pulses;
}

TEST(HapticsPlay, TheFinishScreenPulsesTheResultOnce) {
    struct Case {
        const char* name;
        const char* environment; // BRAKKA_BOT_POSE=lose lets the enemies win
        const char* arguments;
        const char* result; // the one pulse of the finish screen
        const char* notResult;
    };
    for (const Case& c :
         {Case{"win", "BRAKKA_HAPTICS_TEST=win", "--autoplay 1 --seed 1", "Success", "Failure"},
          Case{"lose", "BRAKKA_BOT_POSE=lose", "--autoplay 1 --seed 1 --frames 3300", "Failure",
               "Success"}}) {
        SCOPED_TRACE(c.name);
        const auto dir = FreshDirectory(std::string("haptics-") + c.name);
        WriteSave(dir, GameTesting::kLessonsDone);
        const auto run =
            GameTesting::RunProgramWithErrors("--headless " + std::string(c.arguments), dir, c.environment);
        ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
        // Not const, because operator[] adds a 0 for a type that never came, which the second
        // check reads.
        auto pulses = PulsesIn(dir);
        EXPECT_EQ(pulses[c.result], 1);
        EXPECT_EQ(pulses[c.notResult], 0);
    }
}

} // namespace
