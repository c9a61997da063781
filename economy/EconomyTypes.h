#pragma once

namespace Brakka {

// Makes the economy types known to content.
void RegisterEconomyTypes();
// The shop's part of it (called by RegisterEconomyTypes).
void RegisterUpgradeTypes();

} // namespace Brakka
