#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Platform {

class Object;

// Shared cell through which weak references find an object; the object clears it when it dies,
// so every Ref to it reads as null from then on.
using ObjectCell = std::shared_ptr<Object*>;

// Base of everything the engine owns and the game refers to: scene objects, components, assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A number unique among every object created in this process; never reused.
    std::uint64_t GetInstanceID() const { return _instanceId; }
    const ObjectCell& Cell() const { return _cell; }

private:
    ObjectCell _cell;
    std::uint64_t _instanceId;
};

// A weak reference to an engine object (or to an interface an engine object implements).
// Reads as null once the object is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _pointer(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            _cell = static_cast<const Object*>(object)->Cell();
        } else if (auto* owner = dynamic_cast<const Object*>(object)) {
            _cell = owner->Cell();
        }
    }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (_cell && *_cell) ? _pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _pointer = nullptr;
    ObjectCell _cell;
};

} // namespace Platform
