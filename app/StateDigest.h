#pragma once

#include <string>

namespace Brakka {

// A digest of the game's state as a replay must reproduce it: the save record and where every
// fighter stands. A recorded run and its replay print the same one.
std::string StateDigest();

} // namespace Brakka
