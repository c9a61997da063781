#pragma once

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <string>

namespace Platform {

class GameObject;
class Transform;
class TypeInfo;
struct Collision;
class Collider;

// Something attached to one scene object. The engine calls its hooks in this order:
// Awake once (the first time its object is active in the hierarchy), OnEnable each time it becomes
// enabled and active, Start once before its first physics step or update, then per frame
// FixedUpdate (each physics step), Update, LateUpdate; OnDisable, and OnDestroy once at the end.
// Per-frame hooks cost nothing for types that do not override them.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& GetName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // The HookMask bits of the hooks its type overrides.
    unsigned Hooks() const { return _hooks; }

    // The registered type of this component, when it has one.
    const TypeInfo* GetTypeInfo() const { return _typeInfo; }

    template <class T> T* GetComponent() const;

    // Routines are owned by this component: they stop when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Physics notifications, delivered to components on the collider's object (and its body's).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Lifecycle hooks; public so that the engine can tell which ones a type overrides.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    friend class TypeRegistry;

    GameObject* _gameObject = nullptr;
    const TypeInfo* _typeInfo = nullptr;
    unsigned _hooks = 0; // HookMask bits of the overridden hooks
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    int _listIndex[3] = {-1, -1, -1}; // positions in the world's per-frame lists
    int _routinesStarted = 0;
};

// Bits telling the engine which hooks a component type overrides: the world keeps per-frame lists
// of the first three, and physics notifications go only to the components that handle them.
enum HookMask : unsigned {
    HookUpdate = 1,
    HookFixedUpdate = 2,
    HookLateUpdate = 4,
    HookTriggerEnter = 8,
    HookTriggerStay = 16,
    HookTriggerExit = 32,
    HookCollisionEnter = 64,
    HookCollisionExit = 128,
};
inline constexpr unsigned HookPhysics =
    HookTriggerEnter | HookTriggerStay | HookTriggerExit | HookCollisionEnter | HookCollisionExit;

template <class T> constexpr unsigned HookMaskOf() {
    using Plain = void (Component::*)();
    using OnTrigger = void (Component::*)(Collider&);
    using OnCollision = void (Component::*)(const Collision&);
    unsigned mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) mask |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) mask |= HookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) mask |= HookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger>) mask |= HookTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger>) mask |= HookTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>) mask |= HookTriggerExit;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision>) mask |= HookCollisionEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>) mask |= HookCollisionExit;
    return mask;
}

} // namespace Platform
