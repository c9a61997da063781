#pragma once

namespace Brakka {

// Makes the combo progression and finish-screen types known to content.
void RegisterCombosTypes();

} // namespace Brakka
