#include "app/DataDirectoryChoice.h"

#include "platform/core/Storage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Brakka {

namespace {
// The bot never plays on a person's save unless told to: without --data-dir it gets a directory
// of its own, which stays behind (with its save and event log) for a look afterwards.
std::filesystem::path FreshAutoplayDirectory() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "brakka-autoplay-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) return {};
    return pattern;
}

} // namespace

std::filesystem::path ChooseDataDirectory(const Options& options) {
    if (!options.dataDirectory.empty()) return options.dataDirectory;
    if (!options.autoplay) return Platform::Storage::DefaultDataDirectory();
    std::filesystem::path fresh = FreshAutoplayDirectory();
    if (!fresh.empty())
        std::printf("autoplay: playing on a fresh data directory, %s (--data-dir DIR to choose one)\n",
                    fresh.c_str());
    return fresh;
}

} // namespace Brakka
