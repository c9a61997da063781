/*
 * Enters the activation components and the gate's mode enum in the global type registry, under the
 * names that content uses.
 */
#include "utilities/activatable/ActivationTypes.h"

#include "utilities/activatable/Activatable.h"
#include "utilities/activatable/ActivationAdapters.h"
#include "utilities/activatable/PropogateActivation.h"

#include "platform/core/TypeRegistry.h"

namespace Tovel::Activation {

void RegisterActivationTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    // The numbers repeat the enumerators' values in Activatable, so both places must change
    // together.
    registry.RegisterEnum<Activatable::Mode>({{"OnBoth", 0}, {"OnActivate", 1}, {"OnDeactivate", 2}});
    // Content refers to components by these strings, so they must stay as they are, spelling
    // included, even if a class is renamed.
    registry.RegisterComponent<Activatable>("Activatable");
    registry.RegisterComponent<PropogateActivation>("PropogateActivation");
    registry.RegisterComponent<PropogateToActivatables>("PropogateToActivatables");
    registry.RegisterComponent<CallActivatableOnCollision>("CallActivatableOnCollision");
    registry.RegisterComponent<CallActivatableOnEnable>("CallActivatableOnEnable");
    registry.RegisterComponent<ActivateDelayed>("ActivateDelayed");
    registry.RegisterComponent<ActivationTimer>("ActivationTimer");
}

} // namespace Tovel::Activation
