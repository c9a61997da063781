#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace GameTesting {

struct ProgramRun {
    int exitCode = -1;
    std::string output;                 // standard output
    std::vector<std::string> playLines; // the bot's lines of finished plays
    std::string errors;                 // standard error, when asked for
};

// Runs the brakka program with these arguments (and a fresh data directory) and collects what
// it prints on standard output.
ProgramRun RunProgram(const std::string& arguments, const std::filesystem::path& dataDirectory);
// The same, with extra environment variables ("NAME=value ...") and standard error kept in errors.
ProgramRun RunProgramWithErrors(const std::string& arguments, const std::filesystem::path& dataDirectory,
                                const std::string& environment);

// Runs the program under a time limit and collects what it prints on standard error instead;
// exitCode is 124 when the limit ran out.
ProgramRun RunProgramForErrors(const std::string& arguments, const std::filesystem::path& dataDirectory,
                               int secondsLimit);

// A fresh, empty directory below the system's temporary folder.
std::filesystem::path FreshDirectory(const std::string& name);

// Writes the save file's JSON into a data directory, for a run to start from it.
void WriteSave(const std::filesystem::path& dataDirectory, const std::string& json);

// A save of a player who has had every lesson: runs that are not about a lesson play the game as
// it plays after them (and the super punch button works from its first charge).
inline const char* const kLessonsDone =
    R"({"Tutorials":{"BaseTutorialCompleted":true,"UpgradeTutorialComplete":true,)"
    R"("SuperPunchTutorialComplete":true}})";

} // namespace GameTesting
