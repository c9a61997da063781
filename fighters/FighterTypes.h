#pragma once

namespace Brakka {

// Registers the fighter types that content may name: the unit and its companions, the bounds,
// the motion solver, running and aiming. Safe to call more than once.
void RegisterFighterTypes();

} // namespace Brakka
