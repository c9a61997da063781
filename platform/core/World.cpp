/*
 * Owns the objects and scenes and drives their lifecycle. Activation walks a tree through
 * Propagate, which wakes and enables components; enabling puts them in the per-frame lists and
 * queues their Start. Destroy requests wait in a queue until RunDestroys, which disables the tree,
 * calls OnDestroy and frees the objects. Hooks may change the world at almost every step, so flags
 * are set before hooks run, lists are walked by index or from a copy, and conditions are checked
 * again afterwards.
 */
#include "platform/core/World.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace Platform {

World::World() {
    // Created first, so the destructor, which unloads from the back, reaches it last.
    _persistentScene = &CreateScene("DontDestroyOnLoad", -1);
    _persistentScene->_loaded = true;
    _activeScene = &CreateScene("Untitled", -1);
    _activeScene->_loaded = true;
}

World::~World() {
    // Tear down without lifecycle calls beyond OnDestroy of what is still alive.
    while (!_scenes.empty()) {
        UnloadScene(*_scenes.back());
    }
}

GameObject& World::CreateObjectInactive(const std::string& name, Transform* parent, Scene* scene) {
    auto object = std::make_unique<GameObject>(*this, name);
    GameObject& ref = *object;
    // Each object knows its slot in _objects, which lets ReleaseObject find it without a search.
    ref._worldIndex = _objects.size();
    _objects.push_back(std::move(object));
    StructureChanged();
    if (parent) {
        // A child belongs to its parent's scene; the scene argument counts only for a root.
        ref._scene = parent->GetGameObject()._scene;
        parent->_children.push_back(&ref._transform);
        ref._transform._parent = parent;
    } else {
        AddRoot(ref, scene ? scene : _activeScene);
    }
    ref._activeSelf = false;
    return ref;
}

GameObject& World::CreateObject(const std::string& name, Transform* parent) {
    GameObject& object = CreateObjectInactive(name, parent, nullptr);
    object.SetActive(true);
    return object;
}

Scene& World::CreateScene(const std::string& name, int buildIndex) {
    _scenes.push_back(std::make_unique<Scene>(name, buildIndex));
    return *_scenes.back();
}

Scene* World::FindScene(const std::string& name) const {
    for (const auto& scene : _scenes) {
        // The persistent scene is skipped by pointer, not by name, so another scene of the same
        // name can still be found.
        if (scene->_name == name && scene.get() != _persistentScene) return scene.get();
    }
    return nullptr;
}

// Leaves the version counters alone: CreateObjectInactive and DontDestroyOnLoad, for example, call
// StructureChanged themselves.
void World::AddRoot(GameObject& object, Scene* scene) {
    object._scene = scene ? scene : _activeScene;
    object._scene->_roots.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
    if (!object._scene) return;
    auto& roots = object._scene->_roots;
    auto it = std::find(roots.begin(), roots.end(), &object);
    if (it != roots.end()) roots.erase(it);
}

int World::RootSiblingIndex(const GameObject& object) const {
    const auto& roots = object._scene->_roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &object) - roots.begin());
}

void World::SetRootSiblingIndex(GameObject& object, int index) {
    auto& roots = object._scene->_roots;
    roots.erase(std::find(roots.begin(), roots.end(), &object));
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &object);
    StructureChanged();
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves, because a child cannot be in another scene than its root.
    Transform* root = object.GetTransform().Root();
    GameObject& rootObject = root->GetGameObject();
    if (rootObject._scene == _persistentScene) return;
    StructureChanged();
    RemoveRoot(rootObject);
    AddRoot(rootObject, _persistentScene);
    // Every object stores its own scene pointer, so the change has to reach all descendants.
    std::vector<GameObject*> stack{&rootObject};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->_scene = _persistentScene;
        for (Transform* c : o->_transform.Children())
            stack.push_back(&c->GetGameObject());
    }
}

GameObject* World::Find(const std::string& name) const {
    // Goes in the order of _objects, which is creation order only until ReleaseObject moves the
    // last object into a gap. With several objects of one name, the one found can then change.
    for (const auto& object : _objects) {
        if (object->_activeInHierarchy && !object->_destroying && object->_name == name) return object.get();
    }
    return nullptr;
}

void World::FindAllNamed(const std::string& name, std::vector<GameObject*>& out) const {
    out.clear();
    for (const auto& object : _objects) {
        if (!object->_destroying && object->_name == name) out.push_back(object.get());
    }
}

// --- lifecycle -------------------------------------------------------------------------------

void World::ActivateTree(GameObject& root) {
    const Transform* parent = root._transform.GetParent();
    const bool parentActive = !parent || parent->GetGameObject()._activeInHierarchy;
    Propagate(root, parentActive);
}

void World::ApplyActiveFlags(const std::vector<std::pair<GameObject*, bool>>& flags) {
    for (const auto& [object, active] : flags)
        object->_activeSelf = active;
}

void World::OnActiveChanged(GameObject& object, bool /*wasActiveInHierarchy*/) {
    // Counts even when the object sits under a hidden parent and nothing becomes visible.
    ++_hierarchyVersion;
    ActivateTree(object);
}

void World::Propagate(GameObject& object, bool parentActive) {
    // An object is active only if its parent is, its own flag is set and it is not being
    // destroyed. When the result equals the old value the walk ends here, since nothing changes
    // for the children either.
    const bool nowActive = parentActive && object._activeSelf && !object._destroying;
    if (nowActive == object._activeInHierarchy) {
        if (!nowActive) return; // an inactive subtree stays inactive
        // Still active: children whose own state differs are handled by their own SetActive.
        return;
    }
    // Set before the hooks run, so they see the new state, and a hook that hides the object again
    // starts a real change.
    object._activeInHierarchy = nowActive;
    ++_hierarchyVersion;
    if (nowActive) {
        // Awake and OnEnable, component by component; a hook may add components, so index.
        for (std::size_t i = 0; i < object._components.size(); ++i) {
            Component& c = *object._components[i];
            if (c._destroyed) continue;
            if (!c._awoken) {
                // Set before the call so that Awake cannot run twice. Awake runs even for a
                // disabled component, OnEnable only for an enabled one.
                c._awoken = true;
                c.Awake();
            }
            if (!object._activeInHierarchy) return; // Awake hid its own object
            if (c._enabled && !c._destroyed) EnableComponent(c);
        }
    } else {
        for (std::size_t i = 0; i < object._components.size(); ++i) {
            Component& c = *object._components[i];
            DisableComponent(c);
            // Hiding the object stops the routines of disabled components too; disabling a single
            // component leaves its routines running.
            c.StopAllRoutines();
        }
    }
    // Children in sibling order; copied because hooks may re-parent, into a list kept per nesting
    // level so that showing and hiding allocates nothing once the lists have grown.
    if (_propagateLists.size() <= _propagateDepth) _propagateLists.emplace_back();
    // This reference must survive deeper levels adding lists: a deque keeps its elements in place
    // when it grows at the end, a vector would not.
    std::vector<Transform*>& children = _propagateLists[_propagateDepth];
    children.assign(object._transform.Children().begin(), object._transform.Children().end());
    // Raises the depth while the children are visited, so that nested calls take the next list,
    // and lowers it again even if a hook throws. Hooks of this object ran before its list was
    // filled, so calls they made could use the same list.
    struct Nesting {
        std::size_t& depth;
        explicit Nesting(std::size_t& d) : depth(d) { ++depth; }
        ~Nesting() { --depth; }
    } nesting(_propagateDepth);
    for (Transform* child : children) {
        // A hook of an earlier sibling may have moved this child elsewhere; it then no longer
        // follows this object.
        if (child->GetParent() == &object._transform) Propagate(child->GetGameObject(), nowActive);
    }
}

void World::OnComponentAttached(Component& component) {
    GameObject& object = *component._gameObject;
    // On an inactive object the component waits; Propagate wakes it when the object is first
    // shown.
    if (!object._activeInHierarchy) return;
    component._awoken = true;
    component.Awake();
    if (component._enabled && object._activeInHierarchy && !component._destroyed) EnableComponent(component);
}

void World::OnEnabledChanged(Component& component) {
    // Before Awake only the flag changes; it is read once Awake has run.
    if (!component._gameObject->_activeInHierarchy || !component._awoken) return;
    if (component._enabled) {
        EnableComponent(component);
    } else {
        DisableComponent(component);
    }
}

void World::EnableComponent(Component& component) {
    // _enabledCalled pairs the hooks: OnDisable follows only an OnEnable, and neither repeats. It
    // is set, and the component registered, before OnEnable, so a component that disables itself
    // there is taken out again properly.
    if (component._enabledCalled) return;
    component._enabledCalled = true;
    Register(component);
    if (!component._started) _pendingStarts.emplace_back(&component);
    component.OnEnable();
}

void World::DisableComponent(Component& component) {
    if (!component._enabledCalled) return;
    // A queued Start is left in place; RunStarts skips it while this flag is false, and enabling
    // again queues a new one.
    component._enabledCalled = false;
    Unregister(component);
    component.OnDisable();
}

void World::Register(Component& component) {
    // Must stay in the order of ListKind, since k indexes both. A negative _listIndex means the
    // component is not in that list.
    const unsigned bits[ListCount] = {HookUpdate, HookFixedUpdate, HookLateUpdate};
    for (int k = 0; k < ListCount; ++k) {
        if (!(component._hooks & bits[k]) || component._listIndex[k] >= 0) continue;
        component._listIndex[k] = static_cast<int>(_lists[k].size());
        _lists[k].push_back(&component);
    }
}

void World::Unregister(Component& component) {
    for (int k = 0; k < ListCount; ++k) {
        const int index = component._listIndex[k];
        if (index < 0) continue;
        // Leaves a hole instead of erasing: RunList may be walking this list, and erasing would
        // shift the entries that other components' _listIndex refers to.
        _lists[k][static_cast<std::size_t>(index)] = nullptr;
        component._listIndex[k] = -1;
        _listDirty[k] = true;
    }
}

void World::RunList(ListKind kind, void (Component::*hook)()) {
    auto& list = _lists[kind];
    const std::size_t count = list.size(); // components enabled during the pass start next frame
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // A component whose Start has not run yet gets no per-frame calls.
        if (c && c->_started) (c->*hook)();
    }
    if (!_listDirty[kind]) return;
    // Closes the holes in order: A, null, C becomes A at 0 and C at 1, size 2. Writing in place
    // works because out never passes the entry being read.
    std::size_t out = 0;
    for (Component* c : list) {
        if (!c) continue;
        c->_listIndex[kind] = static_cast<int>(out);
        list[out++] = c;
    }
    list.resize(out);
    _listDirty[kind] = false;
}

void World::RunStarts() {
    // Starts may enable more components; those start in the same pass.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* c = _pendingStarts[i].Get();
        // Skips components that are gone, disabled again before their turn, or queued twice by
        // being switched off and on.
        if (!c || c->_started || !c->_enabledCalled) continue;
        c->_started = true;
        c->Start();
    }
    _pendingStarts.clear();
}

void World::RunFixedUpdates() {
    RunList(FixedUpdateList, &Component::FixedUpdate);
}
void World::RunUpdates() {
    RunList(UpdateList, &Component::Update);
}
void World::RunLateUpdates() {
    RunList(LateUpdateList, &Component::LateUpdate);
}

// --- destruction -----------------------------------------------------------------------------

void World::Destroy(GameObject& object, float delay) {
    // Held as a Ref, so a target destroyed earlier by other means reads as null when its time
    // comes.
    _pendingDestroys.push_back({Ref<Object>(&object), Time::GameTime() + delay});
}

void World::Destroy(Component& component, float delay) {
    _pendingDestroys.push_back({Ref<Object>(&component), Time::GameTime() + delay});
}

void World::RunDestroys(double gameTime) {
    if (_pendingDestroys.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : _pendingDestroys) {
        if (!p.target) continue;
        // The margin absorbs rounding: a float delay of 0.1 widens to about 0.1000000015, yet is
        // due at 0.1.
        if (p.time <= gameTime + 1e-6) {
            due.push_back(p);
        } else {
            later.push_back(p);
        }
    }
    // Stored before anything is destroyed, because OnDestroy may call Destroy; such requests wait
    // for the next run.
    _pendingDestroys = std::move(later);
    for (auto& p : due) {
        Object* target = p.target.Get();
        // Checked again, since an earlier entry may have destroyed this one, such as a child of a
        // destroyed parent.
        if (!target) continue;
        if (auto* object = dynamic_cast<GameObject*>(target)) {
            DestroyImmediate(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            DestroyImmediate(*component);
        }
    }
}

void World::DestroyImmediate(Component& component) {
    if (component._destroyed) return;
    DisableComponent(component);
    component.StopAllRoutines();
    // Set before OnDestroy, so a nested destroy of the same component returns at once.
    component._destroyed = true;
    component._gameObject->ForgetLookups();
    if (component._awoken) component.OnDestroy();
    StructureChanged();
    std::erase(component._gameObject->_physicsListeners, &component);
    auto& list = component._gameObject->_components;
    // Searched only now because the hooks may have changed the list. The component must not be
    // used after the erase.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyImmediate(GameObject& object) {
    if (object._destroying && !object._activeInHierarchy && object._components.empty()) return;
    object._destroying = true;
    StructureChanged();
    // OnDisable through the normal path, then OnDestroy for the whole tree.
    if (object._activeInHierarchy) Propagate(object, false);
    // Unlinked before it is freed, so neither a parent nor a scene keeps a pointer to it.
    if (object._transform.GetParent()) {
        object._transform.DetachFromParent();
    } else {
        RemoveRoot(object);
    }
    DestroyTree(object);
}

void World::DestroyTree(GameObject& object) {
    // Children go first, so their OnDestroy runs before the parent's. OnDisable is not called
    // here; Propagate has done that for active trees.
    const std::vector<Transform*> children = object._transform.Children();
    for (Transform* child : children) {
        child->_parent = nullptr;
        GameObject& c = child->GetGameObject();
        c._destroying = true;
        DestroyTree(c);
    }
    object._transform._children.clear();
    for (auto& c : object._components) {
        if (c->_destroyed) continue;
        c->StopAllRoutines();
        Unregister(*c);
        c->_destroyed = true;
        object.ForgetLookups();
        // Components that never woke get no OnDestroy.
        if (c->_awoken) c->OnDestroy();
    }
    ReleaseObject(object);
}

void World::ReleaseObject(GameObject& object) {
    const std::size_t index = object._worldIndex;
    if (index >= _objects.size() || _objects[index].get() != &object) return;
    // Taken out first and freed last, so _objects is consistent while the destructor runs. The
    // last object fills the gap: of four, releasing slot 1 moves the object in slot 3 there and
    // updates its index.
    std::unique_ptr<GameObject> owned = std::move(_objects[index]);
    if (index + 1 != _objects.size()) {
        _objects[index] = std::move(_objects.back());
        _objects[index]->_worldIndex = index;
    }
    _objects.pop_back();
    owned.reset();
}

void World::UnloadScene(Scene& scene) {
    // Copied because each DestroyImmediate removes its root from the scene's own list.
    const std::vector<GameObject*> roots = scene._roots;
    for (GameObject* root : roots)
        DestroyImmediate(*root);
    if (_activeScene == &scene) _activeScene = nullptr;
    if (_persistentScene == &scene) _persistentScene = nullptr;
    std::erase_if(_scenes, [&](const auto& s) { return s.get() == &scene; });
    // The oldest remaining scene takes over, but never the persistent one. If there is none, the
    // active scene stays null, and one must be set before roots are added without naming a scene.
    if (!_activeScene) {
        for (auto& s : _scenes) {
            if (s.get() != _persistentScene) {
                _activeScene = s.get();
                break;
            }
        }
    }
}

} // namespace Platform
