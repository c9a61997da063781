/*
 * Registers both delegate components and the names of the fire modes in the global type registry.
 */
#include "utilities/collision_delegates/CollisionDelegateTypes.h"

#include "platform/core/TypeRegistry.h"
#include "utilities/collision_delegates/CollisionDelegate.h"
#include "utilities/collision_delegates/TriggerDelegate.h"

namespace Tovel::CollisionDelegates {

void RegisterCollisionDelegateTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    registry.RegisterComponent<CollisionDelegate>("CollisionDelegate");
    registry.RegisterComponent<TriggerDelegate>("TriggerDelegate");
    // These numbers repeat the values of DelegateFireMode and must change together with them.
    registry.RegisterEnum<DelegateFireMode>(
        {{"OnEnterAndExit", 0}, {"OnEnter", 1}, {"OnExit", 2}, {"Never", 3}});
}

} // namespace Tovel::CollisionDelegates
