#pragma once

#include "app/Options.h"

namespace Brakka {

// Sets up the engine for the options, loads the first scene of the build list and runs frames
// until the game quits or the frame budget is spent. Returns the process exit code.
int RunApplication(const Options& options);

} // namespace Brakka
