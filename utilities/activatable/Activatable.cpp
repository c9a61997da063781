/*
 * Filters activation requests by repetition and mode, and stores an accepted state before the hook
 * and the listeners hear of it.
 */
#include "utilities/activatable/Activatable.h"

namespace Tovel::Activation {

bool Activatable::ShouldProceed(bool isActive) const {
    // CurrentActive starts false, so with onlyOnChange even a first request for false is dropped.
    if (onlyOnChange && CurrentActive == isActive) return false;
    switch (mode) {
    case Mode::OnBoth:
        return true;
    case Mode::OnActivate:
        return isActive;
    case Mode::OnDeactivate:
        return !isActive;
    }
    return false;
}

void Activatable::SetActive(bool isActive) {
    if (!ShouldProceed(isActive)) return;
    CurrentActive = isActive;
    ActivationChanged(isActive);
    onActivationChanged.Invoke(isActive);
}

} // namespace Tovel::Activation
