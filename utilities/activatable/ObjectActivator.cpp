/*
 * Switches lists of objects or components on and off in two passes: gates get the request first,
 * then entries without a gate are switched directly. The single-item and list forms of
 * SetActivation all end in these two functions, while the last two functions skip gates
 * altogether.
 */
#include "utilities/activatable/ObjectActivator.h"

#include "utilities/activatable/Activatable.h"

#include <algorithm>

namespace Tovel::Activation {

namespace {
// Searches only the entries before index, which must be inside the list. For {A, B, A}, index 2
// finds A at 0 and gives true; index 0 searches an empty range and gives false.
template <class T> bool SeenBefore(const std::vector<T*>& items, std::size_t index) {
    return std::find(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(index), items[index]) !=
           items.begin() + static_cast<std::ptrdiff_t>(index);
}
} // namespace

void ObjectActivator::SetActive(bool isActive, const std::vector<Platform::GameObject*>& objects) {
    if (objects.empty()) return;
    // Gates first, in list order (a gate listed twice hears both requests)...
    for (Platform::GameObject* object : objects) {
        if (!object) continue;
        // Activatable::SetActive is not virtual, so the gate's own rules run here even if the
        // object carries a derived class with its own SetActive.
        if (auto* gate = object->GetComponent<Activatable>()) gate->SetActive(isActive);
    }
    // ...then the plain objects, each once.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Platform::GameObject* object = objects[i];
        // An object with a gate is left out even when the gate refused the request; its active
        // state is then up to the gate's listeners.
        if (!object || object->GetComponent<Activatable>() || SeenBefore(objects, i)) continue;
        object->SetActive(isActive);
    }
}

void ObjectActivator::SetActive(bool isActive, const std::vector<Platform::Component*>& components) {
    if (components.empty()) return;
    for (Platform::Component* component : components) {
        // A dynamic_cast of a null pointer gives null, so empty entries need no check of their own
        // in this pass.
        if (auto* gate = dynamic_cast<Activatable*>(component)) gate->SetActive(isActive);
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        Platform::Component* component = components[i];
        // Components that are gates have had their request and are not enabled or disabled
        // themselves.
        if (!component || dynamic_cast<Activatable*>(component) || SeenBefore(components, i)) continue;
        component->SetEnabled(isActive);
    }
}

void ActivatableExtensions::SetActivation(Platform::GameObject& object, bool isActive) {
    ObjectActivator::SetActive(isActive, std::vector<Platform::GameObject*>{&object});
}

void ActivatableExtensions::SetActivation(Platform::Component& component, bool isActive) {
    ObjectActivator::SetActive(isActive, std::vector<Platform::Component*>{&component});
}

void ActivatableExtensions::SetActivation(const std::vector<Platform::GameObject*>& objects, bool isActive) {
    ObjectActivator::SetActive(isActive, objects);
}

void ActivatableExtensions::SetActivation(const std::vector<Platform::Component*>& components,
                                          bool isActive) {
    ObjectActivator::SetActive(isActive, components);
}

void ActivatableExtensions::SetActive(const std::vector<Platform::GameObject*>& objects, bool isActive) {
    for (Platform::GameObject* object : objects) {
        // Duplicates are not filtered here; an object listed twice simply gets the same call
        // twice.
        if (object) object->SetActive(isActive);
    }
}

void ActivatableExtensions::SetEnabled(const std::vector<Platform::Component*>& components, bool isActive) {
    for (Platform::Component* component : components) {
        if (component) component->SetEnabled(isActive);
    }
}

} // namespace Tovel::Activation
