#pragma once

namespace Brakka {

// Makes the revive and bonus level types known to content.
void RegisterReviveTypes();

} // namespace Brakka
