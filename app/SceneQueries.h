#pragma once

#include "flow/GameState.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Brakka {

// Searches of the loaded scenes for the program's own helpers (the bot, its trace). What the
// scenes hold, shown or hidden, is remembered until an object is built, destroyed or moved; which
// of it is shown is sorted out again when something is shown or hidden. A fight shows and hides
// things every frame but builds them rarely, and the bot looks every frame.
class SceneQueries : public Platform::WorldService {
public:
    explicit SceneQueries(Platform::World& world) : _world(world) {}

    static SceneQueries& Current() {
        return Platform::Engine::Current().GetWorld().GetService<SceneQueries>();
    }

    // Every component of type T on active objects of the loaded scenes, scene by scene in root order.
    template <class T> const std::vector<T*>& All() {
        auto& slot = _byType[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Found<T>>();
        auto& found = static_cast<Found<T>&>(*slot);
        if (found.structure != _world.StructureVersion()) {
            found.structure = _world.StructureVersion();
            found.hierarchy = kNever;
            found.held.clear();
            for (const auto& scene : _world.Scenes()) {
                for (Platform::GameObject* root : scene->GetRootGameObjects()) {
                    root->GetComponentsInChildren<T>(found.inRoot, true);
                    found.held.insert(found.held.end(), found.inRoot.begin(), found.inRoot.end());
                }
            }
        }
        if (found.hierarchy != _world.HierarchyVersion()) {
            found.hierarchy = _world.HierarchyVersion();
            found.shown.clear();
            for (T* t : found.held) {
                if (t->GetGameObject().IsActiveInHierarchy()) found.shown.push_back(t);
            }
        }
        return found.shown;
    }

    // The first active object of that name, as World::Find gives it.
    Platform::GameObject* Find(const std::string& name) {
        Named& named = _byName[name];
        if (named.structure != _world.StructureVersion()) {
            named.structure = _world.StructureVersion();
            named.hierarchy = kNever;
            _world.FindAllNamed(name, named.held);
        }
        if (named.hierarchy != _world.HierarchyVersion()) {
            named.hierarchy = _world.HierarchyVersion();
            named.shown = nullptr;
            for (Platform::GameObject* object : named.held) {
                if (object->IsActiveInHierarchy()) {
                    named.shown = object;
                    break;
                }
            }
        }
        return named.shown;
    }

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    struct FoundBase {
        virtual ~FoundBase() = default;
        std::uint64_t structure = kNever;
        std::uint64_t hierarchy = kNever;
    };
    template <class T> struct Found : FoundBase {
        std::vector<T*> held;   // shown or hidden
        std::vector<T*> shown;  // of those, the ones on active objects
        std::vector<T*> inRoot; // kept for the search of one root
    };
    struct Named {
        std::uint64_t structure = kNever;
        std::uint64_t hierarchy = kNever;
        std::vector<Platform::GameObject*> held;
        Platform::GameObject* shown = nullptr;
    };
    Platform::World& _world;
    std::map<std::type_index, std::unique_ptr<FoundBase>> _byType;
    std::map<std::string, Named> _byName;
};

template <class T> const std::vector<T*>& FindAll() {
    return SceneQueries::Current().All<T>();
}

// The screen the game shows (a GameState value), or -1 before the game controller exists.
inline int CurrentGameState() {
    const auto& controllers = FindAll<GameStateController>();
    return controllers.empty() ? -1 : controllers.front()->GetIntState();
}

} // namespace Brakka
