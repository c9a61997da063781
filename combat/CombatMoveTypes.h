#pragma once

namespace Brakka {

// Registers the types of hits, combos and wall flights that content may name: the animation
// damage and the hurt reaction, the combo manager and sequence handlers, the combo catalogue and
// the wall flight's state behaviour. Safe to call more than once.
void RegisterCombatMoveTypes();

} // namespace Brakka
