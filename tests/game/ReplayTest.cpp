// A recorded play, fed back from its file, is the same play: the same end state, headless or
// recorded in a window. Recordings that do not fit this program, or are damaged, are refused
// before anything of the save is touched.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using GameTesting::FreshDirectory;
using GameTesting::RunProgram;
using GameTesting::RunProgramWithErrors;

std::string DigestLine(const std::string& output) {
    const auto at = output.find("state digest: ");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const fs::path& file) {
    std::istringstream in(ReadText(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Two plays of the bot, recorded headless: it wins the first level and goes on to the second.
class Replays : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new fs::path(FreshDirectory("replays"));
        recorded = new GameTesting::ProgramRun(RunProgram(
            "--headless --autoplay 2 --seed 4 --record '" + Recording().string() + "'", *dir / "rec"));
    }
    static void TearDownTestSuite() {
        delete recorded;
        delete dir;
    }
    static fs::path Recording() { return *dir / "play.jsonl"; }

    static fs::path* dir;
    static GameTesting::ProgramRun* recorded;
};
fs::path* Replays::dir = nullptr;
GameTesting::ProgramRun* Replays::recorded = nullptr;

TEST_F(Replays, AHeadlessRecordingReplaysToTheSameEndState) {
    ASSERT_EQ(recorded->exitCode, 0) << recorded->output;
    ASSERT_EQ(recorded->playLines.size(), 2u) << recorded->output;
    const std::string digest = DigestLine(recorded->output);
    ASSERT_FALSE(digest.empty()) << recorded->output;

    const auto replayed = RunProgram("--headless --replay '" + Recording().string() + "'", *dir / "replay");
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(DigestLine(replayed.output), digest);
    // The bot did not play again: the recording did.
    EXPECT_TRUE(replayed.playLines.empty()) << replayed.output;
    // The replay played on from the recorded start, in the data directory given.
    EXPECT_EQ(ReadText(*dir / "replay" / "Prog" / "SData.json"),
              ReadText(*dir / "rec" / "Prog" / "SData.json"));
}

TEST_F(Replays, ARecordingMadeInAWindowReplaysHeadless) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
#if defined(__SANITIZE_ADDRESS__)
    // The display stack keeps allocations past the unloading of its driver (see the screenshots).
    ::setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
#endif
    const fs::path file = *dir / "window.jsonl";
    // Five seconds in real time: the start screen, the tap to start and the first fight.
    const auto windowed =
        RunProgram("--autoplay 1 --seed 9 --frames 300 --record '" + file.string() + "'", *dir / "window");
    ASSERT_EQ(windowed.exitCode, 0) << windowed.output;
    ASSERT_FALSE(DigestLine(windowed.output).empty()) << windowed.output;
    const auto replayed = RunProgram("--headless --replay '" + file.string() + "'", *dir / "window-replay");
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(DigestLine(replayed.output), DigestLine(windowed.output));
}

TEST_F(Replays, OtherContentIsRefusedUnlessAskedToReplayAnyway) {
    ASSERT_EQ(recorded->exitCode, 0);
    // The same content but for one byte that changes nothing of the play.
    const fs::path content = *dir / "content";
    fs::copy(BRAKKA_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "project.json", std::ios::app) << "\n";

    const std::string args =
        "--headless --content '" + content.string() + "' --replay '" + Recording().string() + "'";
    const auto refused = RunProgramWithErrors(args, *dir / "other", "");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.errors.find("content digest"), std::string::npos) << refused.errors;
    EXPECT_NE(refused.errors.find("--replay-anyway"), std::string::npos) << refused.errors;
    EXPECT_EQ(std::count(refused.errors.begin(), refused.errors.end(), '\n'), 1) << refused.errors;

    const auto anyway = RunProgram(args + " --replay-anyway", *dir / "anyway");
    EXPECT_EQ(anyway.exitCode, 0) << anyway.output;
    EXPECT_EQ(DigestLine(anyway.output), DigestLine(recorded->output));
}

TEST_F(Replays, DamagedRecordingsNameTheirLineAndLeaveTheSaveAlone) {
    ASSERT_EQ(recorded->exitCode, 0);
    const std::vector<std::string> lines = Lines(Recording());
    ASSERT_GT(lines.size(), 6u);
    std::vector<std::string> reordered = lines;
    std::swap(reordered[2], reordered[5]); // both inputs, at different frames
    std::vector<std::string> unknown = lines;
    unknown[3] = R"({"f":900,"p":"wiggle","id":1,"x":1,"y":1})";
    std::vector<std::string> garbage = lines;
    garbage[4] = "hello";
    const std::string whole = Joined(lines);

    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"truncated", whole.substr(0, whole.size() - 7), "the line is cut off"},
        {"reordered", Joined(reordered), "line 4: frames out of order"},
        {"unknown event", Joined(unknown), "line 4: unknown pointer event"},
        {"garbage", Joined(garbage), "line 5: not JSON"},
        {"empty", "", "line 1: the file is empty"},
        {"no header", Joined({lines.begin() + 1, lines.end()}), "line 1: not a Brakka recording header"},
    };
    // A player's save from an earlier run; a refused replay must not touch it.
    const fs::path data = *dir / "rec";
    const std::string save = ReadText(data / "Prog" / "SData.json");
    ASSERT_FALSE(save.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = *dir / "damaged.jsonl";
        WriteText(file, c.text);
        const auto run = RunProgramWithErrors("--headless --replay '" + file.string() + "'", data, "");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.errors.find(c.expected), std::string::npos) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_EQ(ReadText(data / "Prog" / "SData.json"), save);
    }
}

TEST(BotSkills, AreNamedAndPartOfTheRecording) {
    const auto dir = FreshDirectory("skills");
    const auto bad = RunProgram("--headless --autoplay 1 --bot-skill godlike", dir / "bad");
    EXPECT_EQ(bad.exitCode, 2);
    const fs::path file = dir / "novice.jsonl";
    const auto run = RunProgram("--headless --autoplay 1 --seed 2 --bot-skill novice --autoplay-json '" +
                                    (dir / "plays.jsonl").string() + "' --record '" + file.string() + "'",
                                dir / "data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(Lines(file).at(0).find(R"("skill":"novice")"), std::string::npos);
    const std::vector<std::string> plays = Lines(dir / "plays.jsonl");
    ASSERT_EQ(plays.size(), 2u); // the play and the summary
    for (const char* field : {"\"level\":1", "\"skill\":\"novice\"", "\"won\":", "\"damage_taken\":",
                              "\"enemies_beaten\":", "\"combos_landed\":", "\"money_earned\":"}) {
        EXPECT_NE(plays[0].find(field), std::string::npos) << field << " in " << plays[0];
    }
}

} // namespace
