#pragma once

#include <string>

namespace Brakka {

// A saved upgrade level outside 0..cap is a damaged save field: it is clamped into the range and
// an error naming the field is logged; the rest of the save stays as it is. True when it changed.
bool ClampSavedUpgradeLevel(int& level, const std::string& field, int cap);

} // namespace Brakka
