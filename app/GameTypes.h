#pragma once

namespace Brakka {

// Registers every component, asset and enumeration type that content may name, and adds the
// start-up hooks of the game's libraries. Safe to call more than once.
void RegisterGameTypes();

} // namespace Brakka
