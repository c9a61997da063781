// content/ is committed and read by the game, and most of it is also written by scripts: a hand
// edit of a generated file would be lost at the next generation, and a script change could be
// committed without its output. The scripts run into a temporary folder here and must give
// content/ back exactly.

#include "ProgramRun.h"
#include "ShellRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using GameTesting::FreshDirectory;
using GameTesting::RunShell;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Files below a folder, relative to it, in a fixed order.
std::set<std::string> FilesBelow(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).generic_string());
    return files;
}

// The hand-edited entries of the content guide ("- `content/...`" under "## Edited by hand"),
// relative to content/; an entry ending in / stands for everything below it.
std::vector<std::string> HandEdited() {
    std::ifstream guide("docs/content.md");
    std::vector<std::string> entries;
    bool inSection = false;
    const std::regex entry(R"(^- `content/([^`]+)`)");
    for (std::string line; std::getline(guide, line);) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## Edited by hand";
        std::smatch m;
        if (inSection && std::regex_search(line, m, entry)) entries.push_back(m[1]);
    }
    return entries;
}

bool Covers(const std::string& entry, const std::string& file) {
    return entry.back() == '/' ? file.rfind(entry, 0) == 0 : file == entry;
}

TEST(GeneratedContent, MatchesWhatTheScriptsWrite) {
    ASSERT_TRUE(fs::is_directory("content")) << "the tests run from the repository root";
    const fs::path out = FreshDirectory("generated") / "content";
    for (const std::string& script : {"make-content.py --out '" + out.string() + "'",
                                      "make-sounds.py --out '" + (out / "sounds").string() + "'"}) {
        const auto run = RunShell("python3 scripts/" + script + " >/dev/null");
        ASSERT_EQ(run.exitCode, 0) << script << (run.errorLines.empty() ? "" : ": " + run.errorLines.back());
    }
    const std::set<std::string> generated = FilesBelow(out);
    ASSERT_FALSE(generated.empty());
    for (const std::string& file : generated) {
        ASSERT_TRUE(fs::exists("content/" + file))
            << "content/" << file << " is written by the scripts but not committed: run them and commit";
        ASSERT_TRUE(Bytes("content/" + file) == Bytes(out / file))
            << "content/" << file
            << " is not what the scripts write: edit the generator instead of the file, "
            << "or run the changed generator and commit its output (docs/content.md)";
    }
    const std::vector<std::string> byHand = HandEdited();
    ASSERT_FALSE(byHand.empty()) << "docs/content.md lists no hand-edited files";
    for (const std::string& file : FilesBelow("content")) {
        if (generated.count(file)) continue;
        const bool listed =
            std::any_of(byHand.begin(), byHand.end(), [&](const std::string& e) { return Covers(e, file); });
        EXPECT_TRUE(listed) << "content/" << file
                            << " is neither generated nor listed as edited by hand in docs/content.md";
    }
    for (const std::string& entry : byHand) {
        for (const std::string& file : generated)
            EXPECT_FALSE(Covers(entry, file)) << "content/" << entry << " is listed as edited by hand, but a "
                                              << "script writes content/" << file;
    }
}

} // namespace
