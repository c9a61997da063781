/*
 * Turns JSON values into fields, colours and event listeners, and later calls those listeners. A
 * field table matches each key to a reader, and failures go through the load context inside the
 * scope of the key or list item being read. The code relies on Fail not returning, as it uses the
 * checked value straight afterwards. Listeners are filled in two stages: their arguments at once,
 * their targets in a deferred call that looks up paths and methods.
 */
#include "platform/core/Fields.h"

#include "platform/core/ContentLimits.h"
#include "platform/core/FiniteFloat.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Platform {

const FieldEntry* FieldTable::FindField(const std::string& name) const {
    for (const auto& f : _fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

const MethodEntry* FieldTable::FindMethod(const std::string& name) const {
    for (const auto& m : _methods) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

// Walks the keys of the JSON, not the table, so a field that the content leaves out keeps the
// value the object already has. Reserved keys are passed over before the lookup and so do not fail
// as unknown.
void FieldTable::Read(void* object, const Json& value, LoadContext& ctx,
                      std::initializer_list<const char*> reserved) const {
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        if (std::any_of(reserved.begin(), reserved.end(), [&](const char* r) { return key == r; })) continue;
        // Opened before the lookup, so an unknown key also fails inside its own scope.
        FieldScope scope(ctx, key);
        const FieldEntry* entry = FindField(key);
        if (!entry) ctx.Fail("unknown field");
        try {
            entry->read(object, it.value(), ctx);
        } catch (const nlohmann::json::exception& e) {
            // Whatever a reader did not foresee is still this field's error, not a crash.
            ctx.Fail(std::string("cannot read the value (") + e.what() + ")");
        }
    }
}

// Compares as long long, so a large number cannot match by being cut down to an int: 4294967297
// would otherwise become 1.
bool IsEnumValue(const std::vector<std::pair<std::string, int>>& names, long long value) {
    return std::any_of(names.begin(), names.end(), [&](const auto& entry) { return entry.second == value; });
}

// Reads a double first because JSON can hold numbers beyond the range of a float, such as 1e39;
// ToFiniteFloat decides whether the value is accepted.
float FiniteNumber(const Json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    float value = 0;
    if (!ToFiniteFloat(j.get<double>(), value)) ctx.Fail("expected a finite number");
    return value;
}

// A list of exactly the limit passes. Call this before sizing storage from the list.
void RequireListLength(const Json& list, LoadContext& ctx) {
    const auto longest = static_cast<std::size_t>(ContentLimits::ListLength());
    if (list.size() <= longest) return;
    ctx.Fail("the list holds " + std::to_string(list.size()) + " items, more than " +
             std::to_string(longest) + " (raise contentLimits.listLength in project.json to allow more)");
}

namespace {
// Created on the first call, so the table exists however early a registration runs.
std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>>& EnumTables() {
    static std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>> tables;
    return tables;
}

// Needs two hex digits at the position, which ReadColor checks beforehand: "88" is 136, giving
// about 0.533.
float HexByte(const std::string& text, std::size_t at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
}

// The entry is static because listeners keep its address. Its object pointer must come from a
// GameObject pointer, as the cast back is unchecked.
const MethodEntry& SetActiveMethod() {
    static const MethodEntry entry{"SetActive", 1, [](void* object, const EventArgument& argument) {
                                       static_cast<GameObject*>(object)->SetActive(
                                           ArgumentAs<bool>(argument));
                                   }};
    return entry;
}
} // namespace

// Registering a type again replaces its list. A pointer from Find stays valid, since the map does
// not move its elements as it grows.
void EnumNames::Register(std::type_index type, std::vector<std::pair<std::string, int>> names) {
    EnumTables()[type] = std::move(names);
}

const std::vector<std::pair<std::string, int>>* EnumNames::Find(std::type_index type) {
    auto it = EnumTables().find(type);
    return it == EnumTables().end() ? nullptr : &it->second;
}

// "#ff8800" gives 1, about 0.533, 0 and an alpha of 1; two more digits set the alpha.
void ReadColor(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        const bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!valid) ctx.Fail("expected a colour like \"#ff8800\" or \"#ff8800cc\"");
        out = {HexByte(text, 1), HexByte(text, 3), HexByte(text, 5),
               text.size() == 9 ? HexByte(text, 7) : 1.0f};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        ctx.Fail("expected a colour: [r, g, b(, a)] or \"#rrggbb\"");
    // The prefilled alpha makes a list of three numbers opaque. List numbers are not clamped to
    // 0..1 here.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        c[i] = FiniteNumber(j[i], ctx);
    }
    out = {c[0], c[1], c[2], c[3]};
}

GameObject* ResolveObjectForField(const std::string& path, LoadContext& ctx) {
    GameObject* object = ctx.ResolvePath(path);
    if (!object) ctx.Fail("no object at path '" + path + "'");
    return object;
}

// The first match in component order wins, and null means there is none.
Component* FindComponentOfType(GameObject& object, const std::function<bool(Component*)>& matches) {
    for (const auto& c : object.Components()) {
        if (matches(c.get())) return c.get();
    }
    return nullptr;
}

// Replaces the listeners the event already had, so an empty list clears them.
void ReadWiredEvent(WiredEventBase& event, const Json& value, LoadContext& ctx) {
    if (!value.is_array()) ctx.Fail("expected a list of listeners");
    RequireListLength(value, ctx);
    auto& listeners = event.PersistentListeners();
    listeners.clear();
    // Sized once, before the loop, because the deferred calls keep pointers to the elements.
    // Resizing the list before they have run would leave those pointers dangling.
    listeners.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        FieldScope scope(ctx, i);
        const Json& entry = value[i];
        if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") ||
            !entry["target"].is_string() || !entry["method"].is_string()) {
            ctx.Fail("a listener needs \"target\" and \"method\"");
        }
        WiredListener* listener = &listeners[i];
        if (entry.contains("argument")) {
            const Json& a = entry["argument"];
            listener->hasArgument = true;
            // Integers are tested before numbers in general, since is_number accepts both: 3 is
            // stored as an int and 3.0 as a float.
            if (a.is_boolean())
                listener->argument = a.get<bool>();
            else if (a.is_number_integer())
                listener->argument = WholeNumberAs<int>(a, ctx);
            else if (a.is_number())
                listener->argument = FiniteNumber(a, ctx);
            else if (a.is_string())
                listener->argument = a.get<std::string>();
            else
                ctx.Fail("a listener's argument is a bool, a number or a text");
        }
        const std::string path = entry["target"].get<std::string>();
        const std::string method = entry["method"].get<std::string>();
        if (entry.contains("component") && !entry["component"].is_string())
            ctx.Fail("a listener's \"component\" is a type name");
        const std::string component = entry.value("component", "");
        // Captures the context by reference, so it must outlive the deferred calls; the strings
        // are copied because the JSON entry is not kept.
        ctx.Defer([listener, path, method, component, &ctx] {
            GameObject* object = ResolveObjectForField(path, ctx);
            if (component.empty()) {
                if (method != "SetActive") ctx.Fail("a scene object has no method '" + method + "'");
                listener->target = Ref<Object>(object);
                listener->method = &SetActiveMethod();
                return;
            }
            // A base type's name matches too, and components without type info are passed over, so
            // the type info used below is not null.
            Component* target = FindComponentOfType(*object, [&](Component* c) {
                return c->GetTypeInfo() && c->GetTypeInfo()->IsOrDerivesFrom(component);
            });
            if (!target) ctx.Fail("object '" + path + "' has no component '" + component + "'");
            const MethodEntry* entry = target->GetTypeInfo()->fields->FindMethod(method);
            if (!entry) ctx.Fail("component '" + component + "' has no method '" + method + "'");
            listener->target = Ref<Object>(target);
            // Stays unset for a scene object, which is how InvokePersistent tells the two kinds of
            // target apart.
            listener->targetType = target->GetTypeInfo();
            listener->method = entry;
        });
    }
}

void WiredEventBase::InvokePersistent(const EventArgument& eventArgument) const {
    // By position, each listener copied before its call: a listener that rewires the event cannot
    // pull the list from under the loop, and a raise copies no list (events fire on every hit).
    for (std::size_t i = 0; i < _persistent.size(); ++i) {
        const WiredListener l = _persistent[i];
        Object* target = l.target.Get();
        // Skips listeners whose target is gone or whose method was not resolved.
        if (!target || !l.method) continue;
        // The method takes a void pointer, so it must get the address of the exact type it
        // expects; a base class pointer may hold a different one.
        void* self =
            l.targetType ? l.targetType->cast(target) : static_cast<void*>(dynamic_cast<GameObject*>(target));
        if (!self) continue;
        // An argument set in the content takes precedence over the one the event was raised with.
        l.method->call(self, l.hasArgument ? l.argument : eventArgument);
    }
}

} // namespace Platform
