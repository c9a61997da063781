/*
 * Breaks a copy of the shipped content in one way per case, runs the real program on it and checks
 * the error line it prints. A case's edits are applied in order to the copy, so the committed
 * content is never touched; the run then gets that copy and an empty data directory beside it.
 * RunProgramForErrors puts standard error into the run's output, and the test matches that text
 * piece by piece against what the case expects. A new case needs only a new entry in the list at
 * the end.
 */
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using GameTesting::ProgramRun;

// One change to a shipped file: a JSON value set at a pointer, or a first occurrence of text
// replaced (for what JSON cannot express once parsed: 1e400, a hundred thousand levels of nesting).
struct Edit {
    // Relative to content/, as are the paths the program is expected to print.
    const char* file;
    const char* pointer; // "" with find/replace below
    std::string value;   // JSON text for pointer, else the replacement
    // When this and pointer are both empty, value becomes the whole file: EmptyFighterConfig
    // leaves just "{}" in its file.
    const char* find = "";
};

// One case: the damage to do and the parts of the error line it must lead to. The expected parts
// are matched loosely, by prefix or by substring, so a case need not repeat the whole message.
struct HostileContent {
    // Used in the folder name and as the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<Edit> edits;
    // Compared as a prefix. TemplatesUseEachOther gives just "templates/", because either of its
    // two files may be the one named.
    const char* file;   // what the one line must name
    const char* object; // the start of the object path; "" when the file itself is broken
    const char* field;  // a part of the field's name; "" likewise
    const char* message;
};

// Binary mode, so that an edit by text changes nothing but the text it replaces.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Picks one of three ways to change the file: a pointer wins over find, and with neither the file
// is replaced whole. Each call reads the file from disk and writes it back, so a later edit of the
// same file builds on the earlier one.
void Apply(const fs::path& root, const Edit& edit) {
    const fs::path file = root / edit.file;
    std::string text = ReadAll(file);
    if (*edit.pointer) {
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
        // Assigning through a pointer adds a last key that is not there yet; this is how "/_bogus"
        // puts an unknown field into an otherwise valid file. The value is parsed first, so text
        // needs its own quotes, as in R"("abc")".
        json[nlohmann::ordered_json::json_pointer(edit.pointer)] = nlohmann::ordered_json::parse(edit.value);
        text = json.dump(1);
    } else if (*edit.find) {
        const auto at = text.find(edit.find);
        // The find texts are copied from the shipped files, spaces and numbers included. When the
        // content changes, say from "_comboOverride": 8 to another number, this fails instead of
        // leaving the file undamaged. ASSERT works here because the function returns void.
        ASSERT_NE(at, std::string::npos) << edit.find << " in " << edit.file;
        text.replace(at, std::string(edit.find).size(), edit.value);
    } else {
        text = edit.value;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Builds the replacement for the text "children": [ with a chain of depth objects put in front of
// the list's own entries. Nested(1) gives "children": [{"name":"N","children":[]}, and the shipped
// list goes on after that comma. Opening and closing parts are added in two loops, so the builder
// itself does not recurse at a depth of 100000.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += R"({"name":"N","children":[)";
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return R"("children": [)" + text + ",";
}

class HostileContentFiles : public ::testing::TestWithParam<HostileContent> {};

// Each file once crashed the program, hung it or let it play on after an error. Now each stops
// it with exit code 1 and one line naming the file, the object and the field.
TEST_P(HostileContentFiles, StopTheProgramWithOneLine) {
    const HostileContent c = GetParam();
    // Each case has its own folder, so the damage of one cannot reach another.
    const fs::path root = GameTesting::FreshDirectory(std::string("hostile-") + c.name);
    fs::copy(BRAKKA_CONTENT_DIR, root / "content", fs::copy_options::recursive);
    for (const Edit& edit : c.edits)
        Apply(root / "content", edit);
    fs::create_directories(root / "data");

    // The limit of 120 seconds turns a hang into exit code 124, which the check below tells apart
    // from the other failures. The bot plays so that content which is wrongly accepted gets used
    // rather than just loaded.
    const ProgramRun run = GameTesting::RunProgramForErrors("--headless --autoplay 1 --seed 3 --content '" +
                                                                (root / "content").string() + "'",
                                                            root / "data", 120);

    EXPECT_EQ(run.exitCode, 1) << (run.exitCode == 124 ? "hung" : "crashed or played on") << ": "
                               << run.output;
    std::vector<std::string> lines;
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    // Stops here on any other count, since lines[0] is read next and an empty output has none.
    ASSERT_EQ(lines.size(), 1u) << run.output;
    const std::string& line = lines[0];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(line.rfind(std::string("brakka: content error in ") + c.file, 0), 0u) << line;
    if (*c.object) {
        // The closing quote is left out on purpose: "Money/" matches an object at whatever depth
        // below Money the program gave up.
        EXPECT_NE(line.find(std::string("object '") + c.object), std::string::npos) << line;
    }
    if (*c.field) {
        // The name is searched for from "field '" onwards. In TemplateUsesItself the file path
        // already contains "template", so a search of the whole line would pass even if the wrong
        // field were named.
        const auto field = line.find("field '");
        ASSERT_NE(field, std::string::npos) << line;
        EXPECT_NE(line.find(c.field, field), std::string::npos) << line;
    }
    EXPECT_NE(line.find(c.message), std::string::npos) << line;
    // A failed ASSERT above returns before this line and leaves the damaged copy on disk to look
    // at.
    fs::remove_all(root);
}

// These serve both as the file to edit and as the file the message must name.
const char* const kSlowMotion = "assets/settings/SlowMotionConfig.json";
const char* const kThug = "assets/fighters/ThugConfig.json";
const char* const kSpawns = "assets/spawns/Level1Stage2.json";
const char* const kMoney = "templates/economy/Money.json";

// Cases that need a number JSON parsing would refuse are made by text: NumberBeyondDouble puts
// 1e400 in place of the first 0.2, far above the largest double of about 1.8e308. The function at
// the end makes each case's name the last part of its test name, so a single case can be run by
// filter.
INSTANTIATE_TEST_SUITE_P(
    Reproducers, HostileContentFiles,
    ::testing::Values(
        HostileContent{"HotkeyFarOutside",
                       {{kSlowMotion, "/_hotkey", "1000000000"}},
                       kSlowMotion,
                       "SlowMotionConfig",
                       "_hotkey",
                       "is not a value of the enumeration"},
        HostileContent{"HotkeyMinusOne",
                       {{kSlowMotion, "/_hotkey", "-1"}},
                       kSlowMotion,
                       "SlowMotionConfig",
                       "_hotkey",
                       "-1 is not a value"},
        HostileContent{"NumberBeyondDouble",
                       {{kSlowMotion, "", "1e400", "0.2"}},
                       kSlowMotion,
                       "",
                       "",
                       "number overflow"},
        HostileContent{"TemplateUsesItself",
                       {{kMoney, "/children", R"([{"template": "Money"}])"}},
                       kMoney,
                       "Money",
                       "template",
                       "the template uses itself: Money -> Money"},
        HostileContent{
            "TemplatesUseEachOther",
            {{kMoney, "/children", R"([{"template": "FakeAdsScreen"}])"},
             {"templates/monetisation/FakeAdsScreen.json", "/children", R"([{"template": "Money"}])"}},
            "templates/",
            "",
            "template",
            "uses itself: "},
        HostileContent{"ChildrenNestedTooDeep",
                       {{kMoney, "", Nested(100000), R"("children": [)"}},
                       kMoney,
                       "Money/",
                       "",
                       "nested more than 64 deep"},
        HostileContent{"ListenerComponentIsANumber",
                       {{"scenes/Game.json", "", R"("component": 5)", R"("component": "AudioSource")"}},
                       "scenes/Game.json",
                       "Controller",
                       "OnLevelFinished[0]",
                       "a listener's \"component\" is a type name"},
        HostileContent{"EmptyFighterConfig",
                       {{kThug, "", "{}"}},
                       kThug,
                       "ThugConfig",
                       "",
                       "a settings asset is an object with a \"type\""},
        HostileContent{"HealthAsText",
                       {{kThug, "/_healthConfig/MaxHealth", R"("abc")"}},
                       kThug,
                       "ThugConfig",
                       "_healthConfig.MaxHealth",
                       "expected a number"},
        HostileContent{
            "UnknownField", {{kThug, "/_bogus", "1"}}, kThug, "ThugConfig", "_bogus", "unknown field"},
        HostileContent{"OneNumberRange",
                       {{kThug, "/_punchDelayRange", "[1]"}},
                       kThug,
                       "ThugConfig",
                       "_punchDelayRange",
                       "expected 2 numbers"},
        HostileContent{"NoLevels",
                       {{"assets/levels/Levels.json", "/levels", "[]"}},
                       "assets/levels/Levels.json",
                       "Levels",
                       "levels",
                       "the list of levels is empty"},
        HostileContent{"NegativeEnemyCap",
                       {{kSpawns, "/_maxEnemies", "-1"}},
                       kSpawns,
                       "Level1Stage2",
                       "_maxEnemies",
                       "must not be negative"},
        HostileContent{"ComboOverrideOutsideTheList",
                       {{"scenes/Level1.json", "", R"("_comboOverride": 99)", R"("_comboOverride": 8)"}},
                       "scenes/Level1.json",
                       "Level/Enemies/ScenarioBoss",
                       "_comboOverride",
                       "99 names no combo"},
        HostileContent{"HugeComboSequence",
                       {{"templates/fighters/Player.json", "", R"("_sequenceSize": 2000000000)",
                         R"("_sequenceSize": 4)"}},
                       "templates/fighters/Player.json",
                       "Player",
                       "_sequenceSize",
                       "more than the limit of 256"},
        HostileContent{"NegativeHealth",
                       {{kThug, "/_healthConfig/MaxHealth", "-5"}},
                       kThug,
                       "ThugConfig",
                       "_healthConfig.MaxHealth",
                       "must be greater than 0"},
        HostileContent{"HugeHealth",
                       {{kThug, "/_healthConfig/MaxHealth", "1e30"}},
                       kThug,
                       "ThugConfig",
                       "_healthConfig.MaxHealth",
                       "at most 1000000"},
        HostileContent{"ThreeThousandEnemies",
                       {{kSpawns, "/_maxEnemies", "3000"}},
                       kSpawns,
                       "Level1Stage2",
                       "_maxEnemies",
                       "3000 is more than the limit"},
        HostileContent{"ReversedDelayRange",
                       {{kThug, "/_punchDelayRange", "[1.6, 0.9]"}},
                       kThug,
                       "ThugConfig",
                       "_punchDelayRange",
                       "lower <= upper"},
        HostileContent{"HugeMoneyDrop",
                       {{kThug, "/_moneyDropCount", "100000000"}},
                       kThug,
                       "ThugConfig",
                       "_moneyDropCount",
                       "100000000 is more than the limit"}),
    [](const ::testing::TestParamInfo<HostileContent>& info) { return std::string(info.param.name); });

} // namespace
