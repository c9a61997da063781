#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class World;

// Per-world state of an engine area (the physics world, ...). Made on first use and destroyed
// after every object of the world, so components may still reach it from OnDestroy.
class WorldService {
public:
    virtual ~WorldService() = default;
};

// Every scene object and scene alive in the engine, their lifecycle and their per-frame calls.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new active root object in the active scene (or under parent, in the parent's scene).
    GameObject& CreateObject(const std::string& name, Transform* parent = nullptr);
    // A new object that stays inactive until activated: for building trees before they run.
    GameObject& CreateObjectInactive(const std::string& name, Transform* parent, Scene* scene);

    // Destroys at the end of the frame, or after delay seconds of game time.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);
    // Destroys at once; for engine code at safe points and for tests.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // The root object and its tree survive single-mode scene loads.
    void DontDestroyOnLoad(GameObject& object);

    Scene& CreateScene(const std::string& name, int buildIndex);
    Scene* GetActiveScene() const { return _activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    Scene* FindScene(const std::string& name) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    Scene& PersistentScene() { return *_persistentScene; }
    // Destroys every object of the scene and forgets it.
    void UnloadScene(Scene& scene);
    void MarkLoaded(Scene& scene) {
        scene._loaded = true;
        // Room for as many roots again (fighters spawned, effects left where a hit happened), so
        // that a root added during the fight does not grow the list.
        scene._roots.reserve(2 * scene._roots.size());
    }
    // Finds an active object by name among all loaded scenes.
    GameObject* Find(const std::string& name) const;
    // Every object of that name, shown or hidden, in the order Find looks (cleared first).
    void FindAllNamed(const std::string& name, std::vector<GameObject*>& out) const;
    std::size_t ObjectCount() const { return _objects.size(); }
    // Changes whenever an object is made, destroyed, renamed or moved in the tree, or a component
    // attached or destroyed: a list of what the scenes hold, shown or hidden, stays true while it
    // does not change. A fight shows and hides things every frame but builds them rarely.
    std::uint64_t StructureVersion() const { return _structureVersion; }
    // Changes with the structure and also whenever an object is shown or hidden: what a search of
    // the active objects found stays true while it does not change.
    std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }
    void StructureChanged() {
        ++_structureVersion;
        ++_hierarchyVersion;
    }

    // Lifecycle of a tree that was just built: Awake and OnEnable where active.
    void ActivateTree(GameObject& root);
    // Sets active-self flags of freshly built objects without lifecycle calls (ActivateTree follows).
    void ApplyActiveFlags(const std::vector<std::pair<GameObject*, bool>>& flags);

    // The world's service of type T (constructed from this world), made on first use.
    template <class T> T& GetService() {
        if (T* found = FindService<T>()) return *found;
        _services.push_back(std::make_unique<T>(*this));
        return static_cast<T&>(*_services.back());
    }
    template <class T> T* FindService() const {
        for (const auto& service : _services) {
            if (auto* t = dynamic_cast<T*>(service.get())) return t;
        }
        return nullptr;
    }

    // Frame phases.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroys(double gameTime);
    RoutineScheduler& Routines() { return _routines; }

    // Used by Transform and GameObject.
    void AddRoot(GameObject& object, Scene* scene);
    void RemoveRoot(GameObject& object);
    int RootSiblingIndex(const GameObject& object) const;
    void SetRootSiblingIndex(GameObject& object, int index);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnComponentAttached(Component& component);
    void OnEnabledChanged(Component& component);

private:
    struct PendingDestroy {
        Ref<Object> target;
        double time;
    };
    enum ListKind { UpdateList, FixedUpdateList, LateUpdateList, ListCount };

    void Propagate(GameObject& object, bool parentActive);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void Register(Component& component);
    void Unregister(Component& component);
    void RunList(ListKind kind, void (Component::*hook)());
    void DestroyTree(GameObject& object);
    void ReleaseObject(GameObject& object);

    std::vector<std::unique_ptr<WorldService>> _services; // first, so destroyed last
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    Scene* _persistentScene = nullptr;
    std::uint64_t _hierarchyVersion = 0;
    std::uint64_t _structureVersion = 0;
    std::vector<Component*> _lists[ListCount];
    bool _listDirty[ListCount] = {};
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<PendingDestroy> _pendingDestroys;
    std::deque<std::vector<Transform*>> _propagateLists; // one per nesting level of Propagate
    std::size_t _propagateDepth = 0;
    RoutineScheduler _routines;
};

} // namespace Platform
