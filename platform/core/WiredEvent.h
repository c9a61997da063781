#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <string>
#include <variant>
#include <vector>

namespace Platform {

// A value passed to a method that content wires to an event.
using EventArgument = std::variant<std::monostate, bool, int, float, std::string>;

struct MethodEntry;
class TypeInfo;

// One listener set in content: a method of a target object or component, with an optional
// fixed argument (else the event's own argument, if the method takes one).
struct WiredListener {
    Ref<Object> target;
    const TypeInfo* targetType = nullptr; // null: the target is a scene object
    const MethodEntry* method = nullptr;
    EventArgument argument;
    bool hasArgument = false;
};

class WiredEventBase {
public:
    std::vector<WiredListener>& PersistentListeners() { return _persistent; }
    int GetPersistentEventCount() const { return static_cast<int>(_persistent.size()); }

protected:
    void InvokePersistent(const EventArgument& eventArgument) const;

private:
    std::vector<WiredListener> _persistent;
};

// A designer-wired event: listeners from content, then listeners added in code, in that order.
template <class... Args> class WiredEvent : public WiredEventBase {
public:
    void AddListener(std::function<void(Args...)> callback, const void* owner = nullptr) {
        _runtime.Subscribe(owner, std::move(callback));
    }
    void RemoveListener(const void* owner) { _runtime.Unsubscribe(owner); }
    // Removes the listeners added in code; those from content stay.
    void RemoveAllListeners() { _runtime.Clear(); }
    void Invoke(Args... args) {
        InvokePersistent(ToArgument(args...));
        _runtime.Raise(args...);
    }

private:
    static EventArgument ToArgument() { return {}; }
    template <class A> static EventArgument ToArgument(const A& a) {
        if constexpr (std::is_same_v<A, bool>) {
            return a;
        } else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) {
            return static_cast<int>(a);
        } else if constexpr (std::is_floating_point_v<A>) {
            return static_cast<float>(a);
        } else if constexpr (std::is_convertible_v<A, std::string>) {
            return std::string(a);
        } else {
            return {};
        }
    }
    template <class A, class B, class... Rest>
    static EventArgument ToArgument(const A& a, const B&, const Rest&...) {
        return ToArgument(a);
    }

    Event<Args...> _runtime;
};

} // namespace Platform
