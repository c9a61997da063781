#pragma once

namespace Brakka {

// Registers the fighter types of the attack road and of death that content may name: touch
// input, dash and attraction, the death handler, the ragdoll switches and their companions.
// Safe to call more than once.
void RegisterFighterControlTypes();

} // namespace Brakka
