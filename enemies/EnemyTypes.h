#pragma once

namespace Brakka {

// Makes the enemy types known to content.
void RegisterEnemyTypes();

} // namespace Brakka
