#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Platform {

class World;
class Scene;

// A scene object: name, tag, layer, an active-self flag, a transform and components.
// Created and destroyed through its World.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& GetWorld() const { return _world; }
    Scene* GetScene() const { return _scene; }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    const std::string& GetName() const { return _name; }
    void SetName(std::string name);
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    // Shows or hides the object; its components get OnEnable / OnDisable as it changes.
    void SetActive(bool active);
    // Marked for destruction (it still exists until the end of the frame).
    bool IsDestroying() const { return _destroying; }

    template <class T> T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        AttachComponent(std::move(component), HookMaskOf<T>());
        return raw;
    }
    // Attaches a component made elsewhere (the content loader); hooks is its HookMask.
    Component* AttachComponent(std::unique_ptr<Component> component, unsigned hooks);
    // Attaches without lifecycle calls yet: the content loader wires fields first, then activates.
    Component* AttachComponentDeferred(std::unique_ptr<Component> component, unsigned hooks);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // The components whose types handle trigger or collision notifications, in attach order.
    const std::vector<Component*>& PhysicsListeners() const { return _physicsListeners; }

    // Remembered per type until a component is attached or destroyed: a dynamic_cast that misses
    // walks the type's whole ancestry, and the UI, animation and game code ask every frame.
    template <class T> T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        if (const Lookup* lookup = FindLookup(type)) return static_cast<T*>(lookup->found);
        T* found = nullptr;
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if ((found = dynamic_cast<T*>(c.get()))) break;
        }
        Remember({type, static_cast<void*>(found)});
        return found;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components) {
            if (c->_destroyed) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants depth-first in sibling order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) {
        return FindInChildren<T>(*this, includeInactive);
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(*this, includeInactive, out);
        return out;
    }
    // The same into a list the caller keeps (cleared first), for callers that must not allocate.
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
        out.clear();
        CollectInChildren<T>(*this, includeInactive, out);
    }
    // This object first, then its ancestors.
    template <class T> T* GetComponentInParent() {
        for (Transform* t = &_transform; t; t = t->GetParent()) {
            if (auto* found = t->GetGameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class World;
    friend class Transform;

    template <class T> static T* FindInChildren(GameObject& object, bool includeInactive) {
        if (!includeInactive && !object._activeInHierarchy) return nullptr;
        if (auto* found = object.GetComponent<T>()) return found;
        for (Transform* child : object._transform.Children()) {
            if (auto* found = FindInChildren<T>(child->GetGameObject(), includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    static void CollectInChildren(GameObject& object, bool includeInactive, std::vector<T*>& out) {
        if (!includeInactive && !object._activeInHierarchy) return;
        // The remembered lookup says at once that most objects hold no T, where a cast per
        // component that misses walks the type's whole ancestry.
        if (object.GetComponent<T>()) {
            for (const auto& c : object._components) {
                if (c->_destroyed) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        }
        for (Transform* child : object._transform.Children()) {
            CollectInChildren<T>(child->GetGameObject(), includeInactive, out);
        }
    }
    void OnParentChanged(bool wasActiveInHierarchy);
    // The set of live components changed: what GetComponent remembered no longer holds.
    void ForgetLookups() {
        _keptLookups = 0;
        _moreLookups.clear();
        // An object of many components (a fighter's root) is asked for many types, absent ones
        // too: room for them as it is built, not at its first questions mid-fight.
        const std::size_t components = _components.size();
        if (components > _lookups.size() && _moreLookups.capacity() < 2 * components) {
            _moreLookups.reserve(4 * components);
        }
    }

    struct Lookup {
        const std::type_info* type;
        void* found; // the T* GetComponent<T> found, or null
    };
    const Lookup* FindLookup(const std::type_info* type) const {
        for (std::size_t i = 0; i < _keptLookups; ++i) {
            if (_lookups[i].type == type) return &_lookups[i];
        }
        for (const Lookup& lookup : _moreLookups) {
            if (lookup.type == type) return &lookup;
        }
        return nullptr;
    }
    void Remember(Lookup lookup) const {
        if (_keptLookups < _lookups.size()) {
            _lookups[_keptLookups++] = lookup;
        } else {
            // A much-asked object (a fighter's root) is asked for many types: room for them at once.
            if (_moreLookups.empty()) _moreLookups.reserve(3 * _lookups.size());
            _moreLookups.push_back(lookup);
        }
    }

    World& _world;
    Scene* _scene = nullptr;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    std::size_t _worldIndex = 0;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Component*> _physicsListeners;
    // Most objects are asked for a few types only: those answers live in the object itself, so that
    // the first question for a type allocates nothing, even during play.
    mutable std::array<Lookup, 8> _lookups{};
    mutable std::size_t _keptLookups = 0;
    mutable std::vector<Lookup> _moreLookups;
};

template <class T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

} // namespace Platform
