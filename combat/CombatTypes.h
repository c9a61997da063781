#pragma once

namespace Brakka {

// Registers the combat types that content may name: the health system, the action assets and the
// animator state behaviours. Safe to call more than once.
void RegisterCombatTypes();

} // namespace Brakka
