/*
 * Builds the shell command for one run of the program, with the data directory in single quotes at
 * the end, and sorts what RunShell collected into a ProgramRun. The three runners differ in what
 * they put before the program's name and in which stream ends up in output; FromShell does the
 * rest for all of them.
 */
#include "ProgramRun.h"

#include "ShellRun.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace GameTesting {

std::filesystem::path FreshDirectory(const std::string& name) {
    // The process id keeps test programs running at the same time from emptying each other's
    // folders. Within one process the same name gives the same folder, so a second call deletes
    // what the first left.
    const auto dir =
        std::filesystem::temp_directory_path() / ("brakka-game-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void WriteSave(const std::filesystem::path& dataDirectory, const std::string& json) {
    std::filesystem::create_directories(dataDirectory / "Prog");
    std::ofstream(dataDirectory / "Prog" / "SData.json") << json;
}

namespace {
ProgramRun FromShell(const ShellRun& shell) {
    ProgramRun run;
    run.exitCode = shell.exitCode;
    run.output = shell.output;
    for (const std::string& line : shell.errorLines)
        run.errors += line + "\n";
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("play ", 0) == 0) run.playLines.push_back(line);
    }
    return run;
}
} // namespace

ProgramRun RunProgram(const std::string& arguments, const std::filesystem::path& dataDirectory) {
    return FromShell(RunShell(Brakka() + " " + arguments + " --data-dir '" + dataDirectory.string() + "'"));
}

ProgramRun RunProgramWithErrors(const std::string& arguments, const std::filesystem::path& dataDirectory,
                                const std::string& environment) {
    return FromShell(RunShell("env " + environment + " " + Brakka() + " " + arguments + " --data-dir '" +
                              dataDirectory.string() + "'"));
}

ProgramRun RunProgramForErrors(const std::string& arguments, const std::filesystem::path& dataDirectory,
                               int secondsLimit) {
    // Standard error is the output here: the program's one line about what it refused.
    ProgramRun run =
        FromShell(RunShell("timeout " + std::to_string(secondsLimit) + " " + Brakka() + " " + arguments +
                           " --data-dir '" + dataDirectory.string() + "' >/dev/null"));
    // Standard output went to /dev/null, so output and playLines are empty until this copy;
    // playLines stays so.
    run.output = run.errors;
    return run;
}

} // namespace GameTesting
