/*
 * Looks up the types that content can name, by name or by C++ type, and makes components from
 * them. Entries are filled by the register templates and only read here.
 */
#include "platform/core/TypeRegistry.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace Platform {

bool TypeInfo::IsOrDerivesFrom(const std::string& typeName) const {
    if (name == typeName) return true;
    const auto& bases = fields->BaseNames();
    return std::find(bases.begin(), bases.end(), typeName) != bases.end();
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

Component* TypeRegistry::CreateComponentDeferred(const TypeInfo& info, GameObject& object) const {
    // Needs a type with a create function; abstract types and those without a default constructor
    // have none.
    std::unique_ptr<Object> made = info.create();
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component) return nullptr;
    // Released only after the cast succeeded, so an object that is not a component is still freed
    // by made.
    made.release();
    component->_typeInfo = &info;
    return object.AttachComponentDeferred(std::unique_ptr<Component>(component), info.hooks);
}

} // namespace Platform
