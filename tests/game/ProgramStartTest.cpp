// What a newcomer meets when starting the program: exit codes of the options, the bot kept off
// the person's save, one program per data directory, one line for a data directory that cannot
// be written.

#include "ProgramRun.h"
#include "ShellRun.h"

#include "platform/core/DataDirectoryLock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using GameTesting::Brakka;
using GameTesting::FreshDirectory;
using GameTesting::RunShell;
namespace fs = std::filesystem;

// Lists everything that is not a directory, so a link or a socket counts too. The folder must
// exist, or the iterator throws.
std::vector<fs::path> FilesBelow(const fs::path& directory) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory))
        if (!entry.is_directory()) files.push_back(entry.path());
    return files;
}

// One command line and the exit code it must give; ${SCRATCH} in the arguments stands for the
// test's folder.
struct ExitCase {
    const char* arguments;
    int exitCode;
};

// The README promises: 0 when the run ends normally, 2 for an unknown option or a bad value
// (a folder that does not exist included), 1 for broken content in a folder that exists.
TEST(ProgramStart, ExitCodesMatchTheOptionTable) {
    const fs::path scratch = FreshDirectory("exit-codes");
    fs::create_directories(scratch / "broken");
    // An unfinished JSON object inside an existing folder is the broken content that gives 1,
    // while a-file, which exists but is no folder, is a bad value and gives 2.
    std::ofstream(scratch / "broken" / "project.json") << "{";
    std::ofstream(scratch / "a-file") << "x";
    const std::string data = " --data-dir '" + (scratch / "data").string() + "'";
    // The seeds sit on both sides of the 32-bit limit: 4294967295 is 2^32 - 1 and accepted, one
    // more is refused. Since the data directory is appended to each line, a bare "--frames" or
    // "--screenshot" is followed by "--data-dir", which must not pass as its value.
    const ExitCase cases[] = {
        {"--help", 0},
        {"--headless --frames 3", 0},
        {"--headless --frames 3 --seed 4294967295", 0},
        {"--bogus", 2},
        {"--frames", 2},
        {"--frames -1", 2},
        {"--frames 1.5", 2},
        {"--seed 4294967296", 2},
        {"--autoplay 0", 2},
        {"--data-dir ''", 2},
        {"--screenshot", 2},
        {"--headless --frames 3 --content /nonexistent/brakka-content", 2},
        {"--headless --frames 3 --content ${SCRATCH}/a-file", 2},
        {"--headless --frames 3 --content ${SCRATCH}/broken", 1},
    };
    for (const ExitCase& c : cases) {
        // Replaced before the shell sees the line, because the shell would expand ${SCRATCH}
        // itself as a variable.
        const std::string arguments =
            std::regex_replace(std::string(c.arguments), std::regex(R"(\$\{SCRATCH\})"), scratch.string());
        SCOPED_TRACE(arguments);
        const auto run = RunShell(Brakka() + " " + arguments + data);
        EXPECT_EQ(run.exitCode, c.exitCode);
        if (c.exitCode != 0) {
            EXPECT_EQ(run.errorLines.size(), 1u) << "one line naming what was wrong";
        }
    }
}

// Every option the README's table lists is one the program knows, and the other way round.
TEST(ProgramStart, TheReadmeListsTheOptionsOfHelp) {
    std::ifstream readme("README.md");
    ASSERT_TRUE(readme) << "the tests run from the repository root";
    std::set<std::string> documented, known;
    // Takes the option that opens a table row and stops at the first character that is not a
    // lower-case letter or a dash, so a value's name after it is left out.
    const std::regex row(R"(^\| `(--[a-z-]+))");
    for (std::string line; std::getline(readme, line);) {
        std::smatch m;
        if (std::regex_search(line, m, row)) documented.insert(m[1]);
    }
    const auto help = RunShell(Brakka() + " --help");
    // Exactly two spaces of indent, so the further indented lines of a description are not taken
    // for options.
    const std::regex option(R"(^  (--[a-z-]+))");
    std::istringstream lines(help.output);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, option)) known.insert(m[1]);
    }
    // Without this, a help text that no longer matches the pattern and a README without a table
    // would compare as equal, both being empty.
    EXPECT_FALSE(known.empty());
    EXPECT_EQ(documented, known);
}

TEST(ProgramStart, TheBotWithoutADataDirectoryLeavesThePersonsSaveAlone) {
    const fs::path home = FreshDirectory("home");
    const fs::path temporary = FreshDirectory("tmp");
    // An inherited XDG_DATA_HOME could lead the save away from the home folder checked below, so
    // it is removed; TMPDIR does the same service for the bot's own directory.
    const auto run = RunShell("env -u XDG_DATA_HOME HOME='" + home.string() + "' TMPDIR='" +
                              temporary.string() + "' " + Brakka() + " --headless --autoplay 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(FilesBelow(home).empty()) << FilesBelow(home).front();
    // The first line names the bot's own directory, which holds this run's save.
    const std::string first = run.output.substr(0, run.output.find('\n'));
    // The match keeps iterators into first, which is why that line is a named string and not a
    // temporary.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(first, m, std::regex(R"(^autoplay: .*fresh data directory, (\S+) )")))
        << first;
    const fs::path used = m[1].str();
    EXPECT_EQ(used.parent_path(), temporary);
    EXPECT_TRUE(fs::is_regular_file(used / "Prog" / "SData.json"));
}

TEST(ProgramStart, ASecondProgramOnALockedDataDirectorySaysSoInOneLine) {
    const fs::path data = FreshDirectory("locked");
    // The test itself plays the other program: it holds the lock until the end of the scope, so
    // for the whole run below.
    const Platform::DataDirectoryLock held(data);
    ASSERT_EQ(held.GetState(), Platform::DataDirectoryLock::State::Held) << held.Problem();
    const auto run = RunShell(Brakka() + " --headless --autoplay 1 --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.errorLines.size(), 1u);
    EXPECT_NE(run.errorLines[0].find("in use by another program"), std::string::npos) << run.errorLines[0];
    EXPECT_TRUE(run.output.empty()) << run.output;
    EXPECT_FALSE(fs::exists(data / "Prog")) << "nothing written next to the other program's save";
}

TEST(ProgramStart, AnUnwritableDataDirectoryGivesExactlyOneWarning) {
    const fs::path scratch = FreshDirectory("unwritable");
    std::ofstream(scratch / "a-file") << "x";
    // A plain file in the way stops even the root user, whom permission bits would not. The first
    // path is the file itself, the second a folder that cannot be created below it.
    for (const fs::path& data : {scratch / "a-file", scratch / "a-file" / "below"}) {
        SCOPED_TRACE(data);
        const auto run =
            RunShell(Brakka() + " --headless --autoplay 2 --seed 3 --data-dir '" + data.string() + "'");
        EXPECT_EQ(run.exitCode, 0);
        // With two plays in the run, a single line also shows that the warning is not repeated for
        // the second.
        ASSERT_EQ(run.errorLines.size(), 1u) << run.errorLines.back();
        EXPECT_EQ(run.errorLines[0].rfind("warning: progress will not be saved: ", 0), 0u)
            << run.errorLines[0];
        EXPECT_NE(run.output.find("summary: 2 plays"), std::string::npos) << run.output;
    }
}

} // namespace
