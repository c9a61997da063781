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

// Searches of the loaded scenes for the program's own helpers (the bot, its trace), remembered
// until the world's objects change: the bot looks every frame, the scene changes far less often.
class SceneQueries : public Platform::WorldService {
public:
    explicit SceneQueries(Platform::World& world) : _world(world) {}

    static SceneQueries& Current() {
        return Platform::Engine::Current().GetWorld().GetService<SceneQueries>();
    }

    // Every component of type T on active objects of the loaded scenes, scene by scene in root order.
    template <class T> const std::vector<T*>& All() {
        Refresh();
        auto& slot = _byType[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Found<T>>();
        auto& found = static_cast<Found<T>&>(*slot);
        if (!found.filled) {
            found.filled = true;
            for (const auto& scene : _world.Scenes()) {
                for (Platform::GameObject* root : scene->GetRootGameObjects()) {
                    for (T* t : root->GetComponentsInChildren<T>())
                        found.items.push_back(t);
                }
            }
        }
        return found.items;
    }

    // The first active object of that name, as World::Find gives it.
    Platform::GameObject* Find(const std::string& name) {
        Refresh();
        auto [it, fresh] = _byName.try_emplace(name, nullptr);
        if (fresh) it->second = _world.Find(name);
        return it->second;
    }

private:
    struct FoundBase {
        virtual ~FoundBase() = default;
        virtual void Forget() = 0;
        bool filled = false;
    };
    template <class T> struct Found : FoundBase {
        std::vector<T*> items;
        void Forget() override {
            items.clear();
            filled = false;
        }
    };

    void Refresh() {
        if (_world.HierarchyVersion() == _version) return;
        _version = _world.HierarchyVersion();
        for (auto& [type, found] : _byType)
            found->Forget();
        _byName.clear();
    }

    Platform::World& _world;
    std::uint64_t _version = ~std::uint64_t{0};
    std::map<std::type_index, std::unique_ptr<FoundBase>> _byType;
    std::map<std::string, Platform::GameObject*> _byName;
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
