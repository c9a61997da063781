#pragma once

#include <cstdint>

namespace Brakka {

// Which of a level's three reward amounts is paid.
enum class AddMoneyState : std::int32_t { Default = 0, RvCoefficient = 1, LoseCoefficient = 2 };

} // namespace Brakka
