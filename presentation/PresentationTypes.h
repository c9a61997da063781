#pragma once

namespace Brakka {

// Registers the presentation components and assets (and the shading start-up hook).
void RegisterPresentationTypes();

} // namespace Brakka
