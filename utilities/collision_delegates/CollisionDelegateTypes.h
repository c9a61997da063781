#pragma once

namespace Tovel::CollisionDelegates {

// Registers the delegates and their fire mode for content. Safe to call more than once.
void RegisterCollisionDelegateTypes();

} // namespace Tovel::CollisionDelegates
