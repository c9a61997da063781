#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace Brakka {

// Every component of type T on active objects of the loaded scenes, scene by scene in root order.
template <class T> std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (const auto& scene : Platform::Engine::Current().GetWorld().Scenes()) {
        for (Platform::GameObject* root : scene->GetRootGameObjects()) {
            for (T* t : root->GetComponentsInChildren<T>())
                found.push_back(t);
        }
    }
    return found;
}

} // namespace Brakka
