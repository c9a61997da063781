#pragma once

namespace Brakka {

// Registers every game-flow type content can name, and the gates they use. Idempotent.
void RegisterFlowTypes();

} // namespace Brakka
