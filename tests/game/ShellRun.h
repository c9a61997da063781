#pragma once

#include <string>
#include <vector>

namespace GameTesting {

// What a shell command printed, with standard error kept apart line by line.
struct ShellRun {
    int exitCode = -1;
    std::string output;
    std::vector<std::string> errorLines;
};

// Runs a command line through the shell (so it may set the environment: "env HOME=... brakka").
ShellRun RunShell(const std::string& command);

// The brakka program under test, quoted for the shell.
std::string Brakka();

} // namespace GameTesting
