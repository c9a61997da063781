#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Platform {

enum class TypeKind { Component, Asset, Object };

// A type that content can name: how to make one and which fields it has.
class TypeInfo {
public:
    std::string name;
    TypeKind kind = TypeKind::Component;
    std::type_index type = typeid(void);
    const FieldTable* fields = nullptr;
    unsigned hooks = 0;
    std::function<std::unique_ptr<Object>()> create;
    // The object as a pointer to this exact type, as the field table expects it.
    void* (*cast)(Object*) = nullptr;
    // Checks a component once its file is built, or an asset once read (references resolved);
    // fails through the context.
    // Set from the type's static Validate(T&, LoadContext&), if it has one.
    std::function<void(Object*, LoadContext&)> validate;

    // True for this type's name and the names of the bases it declared with Inherit.
    bool IsOrDerivesFrom(const std::string& typeName) const;
};

// Every type content can name. Register each type once at start-up (again is harmless).
class TypeRegistry {
public:
    static TypeRegistry& Global();

    template <class T> TypeInfo& RegisterComponent(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        TypeInfo& info = Add<T>(name, TypeKind::Component);
        info.hooks = HookMaskOf<T>();
        if constexpr (requires(T & t, LoadContext & ctx) { T::Validate(t, ctx); }) {
            info.validate = [](Object* o, LoadContext& ctx) { T::Validate(*dynamic_cast<T*>(o), ctx); };
        }
        return info;
    }
    template <class T> TypeInfo& RegisterAsset(const std::string& name) {
        static_assert(std::is_base_of_v<Asset, T>);
        TypeInfo& info = Add<T>(name, TypeKind::Asset);
        if constexpr (requires(T & t, LoadContext & ctx) { T::Validate(t, ctx); }) {
            info.validate = [](Object* o, LoadContext& ctx) { T::Validate(*dynamic_cast<T*>(o), ctx); };
        }
        return info;
    }
    // Any other engine object content may create by name (animation state behaviours, for one).
    template <class T> TypeInfo& RegisterObject(const std::string& name) {
        return Add<T>(name, TypeKind::Object);
    }
    template <class E> void RegisterEnum(std::vector<std::pair<std::string, int>> names) {
        EnumNames::Register(typeid(E), std::move(names));
    }

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T> const TypeInfo* Find() const { return Find(typeid(T)); }

    // A new component of the named type on object, not yet awake (the loader wires it first).
    Component* CreateComponentDeferred(const TypeInfo& info, GameObject& object) const;

private:
    template <class T> TypeInfo& Add(const std::string& name, TypeKind kind) {
        auto& slot = _byName[name];
        if (!slot) slot = std::make_unique<TypeInfo>();
        TypeInfo& info = *slot;
        info.name = name;
        info.kind = kind;
        info.type = typeid(T);
        info.fields = &FieldsOf<T>();
        info.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info.create = [] { return std::unique_ptr<Object>(new T()); };
        }
        _byType[typeid(T)] = &info;
        return info;
    }

    std::map<std::string, std::unique_ptr<TypeInfo>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
};

} // namespace Platform
