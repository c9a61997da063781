#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace Tovel::Activation {

// Switches lists of things on or off, through an object's Activatable gate when it has one and
// directly (show/hide, enable/disable) otherwise. Null entries are skipped.
class ObjectActivator {
public:
    static void SetActive(bool isActive, const std::vector<Platform::GameObject*>& objects);
    static void SetActive(bool isActive, const std::vector<Platform::Component*>& components);
};

// Conveniences over ObjectActivator, and the direct forms that bypass every gate.
class ActivatableExtensions {
public:
    static void SetActivation(Platform::GameObject& object, bool isActive);
    static void SetActivation(Platform::Component& component, bool isActive);
    static void SetActivation(const std::vector<Platform::GameObject*>& objects, bool isActive);
    static void SetActivation(const std::vector<Platform::Component*>& components, bool isActive);
    static void SetActive(const std::vector<Platform::GameObject*>& objects, bool isActive);
    static void SetEnabled(const std::vector<Platform::Component*>& components, bool isActive);
};

} // namespace Tovel::Activation
