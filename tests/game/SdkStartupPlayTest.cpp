// A headless play brings up the outside SDKs through the start-up chain and forwards the level
// events to them, without the attribution token ever leaving the SDK.

#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using GameTesting::FreshDirectory;

// An unusual text, so that finding it anywhere in the run's files or output can only mean that the
// token got out.
constexpr const char* kToken = "tok-play-84310";

// A file that cannot be opened reads as empty text, so a run without an event file gives no
// records and fails at the first order check.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped content, with the attribution step acting as on Android so that its start runs.
std::filesystem::path ContentActingAsAndroid() {
    // The step is changed in a copy, which leaves the shipped content as it is for the other
    // tests.
    const auto root = FreshDirectory("sdk-content");
    std::filesystem::copy(BRAKKA_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
    const auto step = root / "assets/monetisation/startup/InitializeAdjust.json";
    // The whole file is read and parsed before it is opened for writing below, which empties it.
    auto json = nlohmann::json::parse(ReadText(step));
    json["_developmentPlatform"] = "Android";
    std::ofstream(step) << json.dump(1);
    return root;
}

// Joining the two names lets a search compare one string, such as "social/init". The fields keep
// the whole parsed line.
struct Record {
    std::string call; // "sdk/call"
    nlohmann::json fields;
};

// Records keep the order of the lines in the file, so a smaller index means an earlier call. A
// line that is not JSON, or lacks either name, throws and fails the test.
std::vector<Record> Records(const std::filesystem::path& data) {
    std::vector<Record> out;
    std::istringstream lines(ReadText(data / "sdk-events.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        auto json = nlohmann::json::parse(line);
        out.push_back({json["sdk"].get<std::string>() + "/" + json["call"].get<std::string>(), json});
    }
    return out;
}

// Gives -1 for a call that was never recorded, which callers must tell apart from index 0.
long FirstIndex(const std::vector<Record>& records, const std::string& call) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].call == call) return static_cast<long>(i);
    }
    return -1;
}

TEST(SdkStartupPlay, TheChainStartsTheSdksInOrderAndTheLevelEventsReachTheSocialSdk) {
    const auto content = ContentActingAsAndroid();
    const auto data = FreshDirectory("sdk-play");
    // The token is handed over as a NAME=value setting, apart from the program's arguments.
    const auto run = GameTesting::RunProgramWithErrors(
        "--headless --autoplay 1 --seed 1 --content '" + content.string() + "'", data,
        std::string("BRAKKA_ATTRIBUTION_ANDROID_TOKEN=") + kToken);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    ASSERT_EQ(run.playLines.size(), 1u) << run.output;

    const auto records = Records(data);
    const long ga = FirstIndex(records, "analytics/initialize");
    const long kit = FirstIndex(records, "vassikkit/onInitialized");
    const long attribution = FirstIndex(records, "attribution/start");
    const long social = FirstIndex(records, "social/init");
    const long socialReady = FirstIndex(records, "social/onInitComplete");
    // Only the first index needs a check against -1 for the order to hold. With ga at 0, a missing
    // kit would be -1 and fail 0 < -1, and the same goes for each later link.
    ASSERT_GE(ga, 0);
    EXPECT_LT(ga, kit);
    EXPECT_LT(kit, attribution);
    EXPECT_LT(attribution, social);
    EXPECT_LT(social, socialReady);
    // The record must show that the start carried a token field, but with a placeholder for its
    // value.
    EXPECT_EQ(records[static_cast<std::size_t>(attribution)].fields["appToken"], "(hidden)");

    std::vector<std::string> socialEvents;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].call != "social/logAppEvent") continue;
        // Every forwarded event has to come after the SDK reported itself ready, not merely after
        // its init was called.
        EXPECT_GT(static_cast<long>(i), socialReady);
        socialEvents.push_back(records[i].fields["name"].get<std::string>());
    }
    // Other events may be recorded as well; these two only have to be among them.
    for (const char* levelEvent : {"level_start", "level_complete"}) {
        EXPECT_NE(std::find(socialEvents.begin(), socialEvents.end(), levelEvent), socialEvents.end())
            << levelEvent;
    }

    // No file of the data directory, and nothing the program printed, holds the token.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        // The walk also yields directories, which have no text to search.
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(ReadText(entry.path()).find(kToken), std::string::npos) << entry.path();
    }
    EXPECT_EQ(run.output.find(kToken), std::string::npos);
    EXPECT_EQ(run.errors.find(kToken), std::string::npos);
    std::filesystem::remove_all(content);
}

} // namespace
