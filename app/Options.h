#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Brakka {

// The program's command-line options.
struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::filesystem::path dataDirectory;
    std::filesystem::path contentDirectory;
    std::uint32_t seed = 1;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> screenshotMoment;                // ends the run at this moment of play
    std::optional<std::filesystem::path> recordFramesDirectory; // every 4th drawn frame as a PNG
    std::optional<long> autoplay;                               // plays for the built-in bot
    bool help = false;
};

struct OptionsResult {
    Options options;
    std::string error; // empty when the options are good
};

OptionsResult ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();

} // namespace Brakka
