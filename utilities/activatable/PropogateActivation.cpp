/*
 * Forwards activation to lists: one class sends it to objects through ObjectActivator, the other
 * to further gates once its own gate has accepted.
 */
#include "utilities/activatable/PropogateActivation.h"

#include "utilities/activatable/ObjectActivator.h"

namespace Tovel::Activation {

void PropogateActivation::SetActive(bool isActive) {
    std::vector<Platform::GameObject*> targets;
    targets.reserve(objects.size());
    for (const auto& object : objects)
        targets.push_back(object.Get());
    ObjectActivator::SetActive(isActive, targets);
}

void PropogateToActivatables::ActivationChanged(bool isActive) {
    for (const auto& gate : objects) {
        // Each gate still applies its own mode and repeat rule.
        if (gate) gate->SetActive(isActive);
    }
}

} // namespace Tovel::Activation
