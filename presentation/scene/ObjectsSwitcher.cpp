#include "presentation/scene/ObjectsSwitcher.h"

#include "platform/core/GameObject.h"

namespace Brakka {

namespace {
void Set(Tovel::Activation::Activatable* gate, bool active) {
    if (gate) gate->SetActive(active);
}
} // namespace

void ObjectsSwitcher::ShowFirst() {
    Set(_first.Get(), true);
    Set(_second.Get(), false);
}

void ObjectsSwitcher::ShowSecond() {
    Set(_first.Get(), false);
    Set(_second.Get(), true);
}

void ObjectsSwitcher::Switch() {
    // Both read before either changes: the gates may show or hide each other's objects.
    Tovel::Activation::Activatable* first = _first.Get();
    Tovel::Activation::Activatable* second = _second.Get();
    const bool firstActive = first && first->GetGameObject().IsActiveInHierarchy();
    const bool secondActive = second && second->GetGameObject().IsActiveInHierarchy();
    Set(first, !firstActive);
    Set(second, !secondActive);
}

} // namespace Brakka
