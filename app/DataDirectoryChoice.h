#pragma once

#include "app/Options.h"

#include <filesystem>

namespace Brakka {

// Where this run keeps its save: --data-dir, a fresh temporary directory for the bot (named on
// the first line of standard output), or the person's per-user directory. Empty when no fresh
// directory could be made.
std::filesystem::path ChooseDataDirectory(const Options& options);

} // namespace Brakka
