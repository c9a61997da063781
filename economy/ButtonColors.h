#pragma once

#include <cstdint>

namespace Brakka {

// The colour set a shop button's swapper shows.
enum class ButtonColors : std::int32_t { Enabled = 0, Disabled = 1 };

} // namespace Brakka
