#include "ProgramRun.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace GameTesting {

std::filesystem::path FreshDirectory(const std::string& name) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("brakka-game-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

namespace {
ProgramRun Collect(const std::string& command) {
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("play ", 0) == 0) run.playLines.push_back(line);
    }
    return run;
}
} // namespace

ProgramRun RunProgram(const std::string& arguments, const std::filesystem::path& dataDirectory) {
    return Collect(std::string("'") + BRAKKA_EXECUTABLE + "' " + arguments + " --data-dir '" +
                   dataDirectory.string() + "' 2>/dev/null");
}

ProgramRun RunProgramForErrors(const std::string& arguments, const std::filesystem::path& dataDirectory,
                               int secondsLimit) {
    return Collect("timeout " + std::to_string(secondsLimit) + " '" + BRAKKA_EXECUTABLE + "' " + arguments +
                   " --data-dir '" + dataDirectory.string() + "' 2>&1 >/dev/null");
}

} // namespace GameTesting
