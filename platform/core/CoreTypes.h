#pragma once

namespace Platform {

// Registers the engine's own enumerations for content (key names, ...). Called by the engine.
void RegisterCoreTypes();

} // namespace Platform
