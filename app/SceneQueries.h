#pragma once

#include "flow/GameState.h"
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

// The screen the game shows (a GameState value), or -1 before the game controller exists.
inline int CurrentGameState() {
    const auto controllers = FindAll<GameStateController>();
    return controllers.empty() ? -1 : controllers.front()->GetIntState();
}

} // namespace Brakka
