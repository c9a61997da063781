/*
 * Turns the command line into options and runs the game, exiting with 2 on a parse error, 0 after
 * help and otherwise with RunApplication's result.
 */
#include "app/Application.h"
#include "app/Options.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Brakka::OptionsResult parsed = Brakka::ParseOptions(arguments);
    // An error wins over a request for help.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "brakka: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(Brakka::UsageText().c_str(), stdout);
        return 0;
    }
    return Brakka::RunApplication(parsed.options);
}
