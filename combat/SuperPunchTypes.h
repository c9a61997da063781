#pragma once

namespace Brakka {

// Registers the super punch, weapons, move props and trails for content.
void RegisterSuperPunchTypes();

} // namespace Brakka
