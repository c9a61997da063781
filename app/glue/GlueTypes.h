#pragma once

namespace Brakka {

// Registers the program's own small components (fade, camera rig) and connects the level flow to
// the advert and analytics calls.
void RegisterGlueTypes();

} // namespace Brakka
