#pragma once

namespace Platform {

// Registers the physics components and enumerations for content, and a start-up hook that
// checks the project's physics settings. Safe to call more than once.
void RegisterPhysicsTypes();

} // namespace Platform
