/*
 * Runs a shell command to its end and hands back its standard output as one string, its error
 * output as lines, and its exit code. The errors go through a file because the pipe carries only
 * standard output.
 */
#include "ShellRun.h"

#include "ProgramRun.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

namespace GameTesting {

std::string Brakka() {
    return std::string("'") + BRAKKA_EXECUTABLE + "'";
}

ShellRun RunShell(const std::string& command) {
    ShellRun run;
    const auto errors = FreshDirectory("stderr") / "stderr.txt";
    FILE* pipe = ::popen((command + " 2>'" + errors.string() + "'").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    // Waits for the command to end, so the error file is complete before it is read.
    const int status = ::pclose(pipe);
    // A shell ended by a signal has no exit status and counts as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    for (std::string line; std::getline(in, line);)
        run.errorLines.push_back(line);
    return run;
}

} // namespace GameTesting
