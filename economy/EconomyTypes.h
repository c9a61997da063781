#pragma once

namespace Brakka {

// Makes the economy types known to content.
void RegisterEconomyTypes();

} // namespace Brakka
