/*
 * Carries out changes to a scene object's name, active flag, components and parent, and reports
 * them to its World. The object's own state is updated before each report. Both ways of attaching
 * share one routine, and the immediate one adds the World's attach notification.
 */
#include "platform/core/GameObject.h"

#include "platform/core/TypeRegistry.h"
#include "platform/core/World.h"

namespace Platform {

GameObject::GameObject(World& world, std::string name)
    : _world(world), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
    _name = std::move(name);
    _world.StructureChanged();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Taken before the flag changes, because the World is handed the earlier hierarchy state.
    const bool was = _activeInHierarchy;
    _activeSelf = active;
    _world.OnActiveChanged(*this, was);
}

Component* GameObject::AttachComponentDeferred(std::unique_ptr<Component> component, unsigned hooks) {
    component->_gameObject = this;
    component->_hooks = hooks;
    const Component& attached = *component; // clang: no dereference with side effects inside typeid
    if (!component->_typeInfo) component->_typeInfo = TypeRegistry::Global().Find(typeid(attached));
    // Must precede the move below, which leaves component null; the pointer stays good because the
    // vector owns the component by pointer.
    if (hooks & HookPhysics) _physicsListeners.push_back(component.get());
    _components.push_back(std::move(component));
    // A remembered "none found" would hide the new component. It runs after the push because it
    // reserves by component count: nine components reserve 36 lookups if capacity is below 18.
    ForgetLookups();
    _world.StructureChanged();
    return _components.back().get();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component, unsigned hooks) {
    Component* raw = AttachComponentDeferred(std::move(component), hooks);
    _world.OnComponentAttached(*raw);
    return raw;
}

void GameObject::OnParentChanged(bool wasActiveInHierarchy) {
    Transform* parent = _transform.GetParent();
    // Without a parent, the object keeps the scene it had.
    if (parent) _scene = parent->GetGameObject()._scene;
    _world.StructureChanged(); // the object moved in every search
    _world.OnActiveChanged(*this, wasActiveInHierarchy);
}

} // namespace Platform
