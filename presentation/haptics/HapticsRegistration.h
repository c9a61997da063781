#pragma once

namespace Brakka {

// Registers ActivateHaptic and the haptic types for content.
void RegisterHapticTypes();

} // namespace Brakka
