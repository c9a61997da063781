/*
 * Builds a table per C++ type that maps JSON member names to typed readers and callable methods. A
 * type's Describe fills a Fields<T>; FieldsOf<T> runs it on first use and keeps the result. Table
 * entries take the object as a void pointer, cast it back to T and call ReadValue, which picks a
 * reader at compile time and recurses into lists and described types. Object references are queued
 * on the LoadContext, so loaded objects must keep their addresses until those run. ctx.Fail must
 * not return: code after a check relies on it having passed.
 */
#pragma once

#include "platform/core/Asset.h"
#include "platform/core/LoadContext.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Object.h"
#include "platform/core/WiredEvent.h"

#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Platform {

class GameObject;
class Component;
using Json = nlohmann::json;

struct FieldEntry {
    std::string name;
    // The object must point to the exact type whose table holds this entry, because the closure
    // casts the void pointer straight back without a check.
    std::function<void(void* object, const Json& value, LoadContext& ctx)> read;
};

// A method content may call from a wired event. arity is 0 or 1.
struct MethodEntry {
    std::string name;
    int arity = 0;
    std::function<void(void* object, const EventArgument& argument)> call;
};

// The designer fields and callable methods of one type, in declared order.
class FieldTable {
public:
    const std::vector<FieldEntry>& Entries() const { return _fields; }
    const std::vector<MethodEntry>& Methods() const { return _methods; }
    const std::vector<std::string>& BaseNames() const { return _bases; }
    const FieldEntry* FindField(const std::string& name) const;
    const MethodEntry* FindMethod(const std::string& name) const;
    // Reads every member of value into object; reserved keys are skipped, unknown ones fail.
    void Read(void* object, const Json& value, LoadContext& ctx,
              std::initializer_list<const char*> reserved) const;

protected:
    std::vector<FieldEntry> _fields;
    std::vector<MethodEntry> _methods;
    // Filled by Inherit with the base's own list first and then the base's given name, so the
    // furthest ancestor comes first.
    std::vector<std::string> _bases;
};

// Name-to-value tables of enumerations that content may spell by name.
class EnumNames {
public:
    static void Register(std::type_index type, std::vector<std::pair<std::string, int>> names);
    // ReadValue takes null to mean the enumeration is unregistered: names are then refused and
    // only numbers from 0 to 1000 pass.
    static const std::vector<std::pair<std::string, int>>* Find(std::type_index type);
};

// Loads an asset for a field; defined with the resource store.
std::shared_ptr<Asset> LoadAssetForField(std::type_index type, const std::string& name, LoadContext& ctx);
// Finds the object a field's path names, and the component of a type on it.
GameObject* ResolveObjectForField(const std::string& path, LoadContext& ctx);

template <class T> class Fields;

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsWiredEvent : std::false_type {};
template <class... A> struct IsWiredEvent<WiredEvent<A...>> : std::true_type {};
// Holds when T has a static Describe that accepts Fields<T>&. It decides both whether ReadValue
// may treat T as a nested object and whether FieldsOf calls Describe at all.
template <class T>
concept Describable = requires(Fields<T>& f) {
    T::Describe(f);
};

template <class T> const FieldTable& FieldsOf();
void ReadColor(const Json& j, Color& out, LoadContext& ctx);
void ReadWiredEvent(WiredEventBase& event, const Json& value, LoadContext& ctx);
Component* FindComponentOfType(GameObject& object, const std::function<bool(Component*)>& matches);

bool IsEnumValue(const std::vector<std::pair<std::string, int>>& names, long long value);
// A number that fits a 32-bit float and is neither infinite nor NaN; fails otherwise.
float FiniteNumber(const Json& j, LoadContext& ctx);
// Fails when a list is longer than the content limit.
void RequireListLength(const Json& list, LoadContext& ctx);

// Converts an integer to M only after comparing by value, so nothing wraps: 300 into an 8-bit
// unsigned field fails, as does -1 into any unsigned one. The caller must have checked that j is
// an integer, since get would cut the fraction off 2.7.
template <class M> M WholeNumberAs(const Json& j, LoadContext& ctx) {
    // Unsigned values get their own path because those above the long long maximum would turn
    // negative if read as signed.
    if (j.is_number_unsigned()) {
        const auto value = j.get<unsigned long long>();
        if (!std::in_range<M>(value)) ctx.Fail(std::to_string(value) + " is out of range");
        return static_cast<M>(value);
    }
    const auto value = j.get<long long>();
    if (!std::in_range<M>(value)) ctx.Fail(std::to_string(value) + " is out of range");
    return static_cast<M>(value);
}

// Reads one JSON value into a field of any supported type, or fails naming the field.
template <class M> void ReadValue(const Json& j, M& out, LoadContext& ctx) {
    // Must come before the integral branch, since bool is an integral type too and would otherwise
    // be read as a number.
    if constexpr (std::is_same_v<M, bool>) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<M>) {
        const auto* names = EnumNames::Find(typeid(M));
        // True for signed and unsigned integers but not for 2.0, which falls through to the text
        // check and fails.
        if (j.is_number_integer()) {
            // A number must be one of the values, or code indexing by it would run off its tables.
            const long long number = j.get<long long>();
            if (names && !IsEnumValue(*names, number))
                ctx.Fail(std::to_string(number) + " is not a value of the enumeration");
            // With no registered values to compare against, a plain range stands in: 1000 is
            // accepted, 1001 and -1 are not.
            if (!names && (number < 0 || number > 1000)) ctx.Fail("enumeration value out of range");
            out = static_cast<M>(number);
            return;
        }
        if (!j.is_string() || !names) ctx.Fail("expected an enumeration value");
        // Names match exactly, including case, and the first match wins.
        for (const auto& [name, value] : *names) {
            if (name == j.get<std::string>()) {
                out = static_cast<M>(value);
                return;
            }
        }
        ctx.Fail("unknown enumeration value '" + j.get<std::string>() + "'");
    } else if constexpr (std::is_integral_v<M>) {
        if (!j.is_number_integer()) ctx.Fail("expected a whole number");
        out = WholeNumberAs<M>(j, ctx);
    } else if constexpr (std::is_floating_point_v<M>) {
        if constexpr (std::is_same_v<M, float>) {
            out = FiniteNumber(j, ctx);
        } else {
            if (!j.is_number()) ctx.Fail("expected a number");
            out = static_cast<M>(j.get<double>()); // a parsed JSON number is always finite
        }
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!j.is_string()) ctx.Fail("expected a text");
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<M, Vector2> || std::is_same_v<M, Vector3> ||
                         std::is_same_v<M, Vector4>) {
        constexpr int n = M::length();
        // The count must be exact: a Vector3 given two or four numbers fails rather than being
        // padded or cut.
        if (!j.is_array() || static_cast<int>(j.size()) != n)
            ctx.Fail("expected " + std::to_string(n) + " numbers");
        for (int i = 0; i < n; ++i) {
            out[i] = FiniteNumber(j[static_cast<std::size_t>(i)], ctx);
        }
    } else if constexpr (std::is_same_v<M, Quaternion>) {
        // Rotations are written in content as three Euler angles, so a list of four quaternion
        // components fails the Vector3 length check.
        Vector3 euler;
        ReadValue(j, euler, ctx);
        out = Math::Euler(euler);
    } else if constexpr (std::is_same_v<M, Color>) {
        ReadColor(j, out, ctx);
    } else if constexpr (IsVector<M>::value) {
        if (!j.is_array()) ctx.Fail("expected a list");
        RequireListLength(j, ctx);
        // Clearing before resizing makes each element start from its defaults, so members absent
        // from the JSON don't keep values from the earlier list.
        out.clear();
        // The full size is set before any element is read. Growing the list item by item would
        // move elements and leave the slots captured by deferred references dangling.
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            FieldScope scope(ctx, i);
            // std::vector<bool> packs its bits and out[i] yields a proxy, not a bool&, so the item
            // is read into a local and copied in.
            if constexpr (std::is_same_v<typename M::value_type, bool>) {
                bool item = false;
                ReadValue(j[i], item, ctx);
                out[i] = item;
            } else {
                ReadValue(j[i], out[i], ctx); // in place: deferred references keep its address
            }
        }
    } else if constexpr (IsRef<M>::value) {
        using Target = std::remove_cvref_t<decltype(*out.Get())>;
        if (j.is_null()) {
            out = M();
            return;
        }
        if (!j.is_string()) ctx.Fail("expected an object path");
        const std::string path = j.get<std::string>();
        // A raw address of the field, written when the deferred action runs. The object or list
        // holding the field must not move or be destroyed before that.
        M* slot = &out;
        // The path is captured as a copy, so the action doesn't depend on the JSON value still
        // existing, but ctx is captured by reference and must outlive it.
        ctx.Defer([slot, path, &ctx] {
            GameObject* object = ResolveObjectForField(path, ctx);
            if constexpr (std::is_same_v<Target, GameObject>) {
                *slot = M(object);
            } else {
                Component* c =
                    FindComponentOfType(*object, [](Component* c) { return dynamic_cast<Target*>(c); });
                // The match uses dynamic_cast, so a component derived from the field's type is
                // accepted as well; null here means that none matched.
                if (!c) ctx.Fail("object '" + path + "' has no component of the field's type");
                *slot = M(dynamic_cast<Target*>(c));
            }
        });
    } else if constexpr (IsSharedPtr<M>::value) {
        using Target = typename M::element_type;
        static_assert(std::is_base_of_v<Asset, Target>, "shared fields must hold assets");
        // An explicit null clears the field without asking for an asset.
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail("expected an asset name");
        auto asset = LoadAssetForField(typeid(Target), j.get<std::string>(), ctx);
        // The cast shares ownership with the loaded asset and gives null when its real type isn't
        // Target, which the next check reports.
        out = std::dynamic_pointer_cast<Target>(asset);
        if (!out) ctx.Fail("asset '" + j.get<std::string>() + "' is not of the field's type");
    } else if constexpr (IsWiredEvent<M>::value) {
        ReadWiredEvent(out, j, ctx);
    } else if constexpr (Describable<M>) {
        if (!j.is_object()) ctx.Fail("expected an object of fields");
        // No keys are reserved for nested objects, so every member must be one of M's declared
        // fields.
        FieldsOf<M>().Read(&out, j, ctx, {});
    } else {
        // The condition depends on M, so it breaks the build only when a field of an unsupported
        // type is actually used.
        static_assert(sizeof(M) == 0, "this field type cannot be read from content");
    }
}

// Converts an event's argument to the method's parameter type. A kind that doesn't convert gives
// the default value instead of failing: a text passed to an int parameter arrives as 0.
template <class A> A ArgumentAs(const EventArgument& argument) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        // Only a real bool counts; the number 1 gives false.
        if (auto* v = std::get_if<bool>(&argument)) return *v;
        return false;
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        if (auto* v = std::get_if<int>(&argument)) return static_cast<D>(*v);
        // The fraction is dropped toward zero, so 2.7 becomes 2 and -2.7 becomes -2.
        if (auto* f = std::get_if<float>(&argument)) return static_cast<D>(*f);
        return D{};
    } else if constexpr (std::is_floating_point_v<D>) {
        if (auto* v = std::get_if<float>(&argument)) return *v;
        if (auto* i = std::get_if<int>(&argument)) return static_cast<D>(*i);
        return D{};
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* v = std::get_if<std::string>(&argument)) return *v;
        return {};
    } else {
        static_assert(sizeof(D) == 0, "wired methods take a bool, a number, an enumeration or a text");
    }
}

// Filled by a type's static Describe(Fields<T>&): its designer fields and callable methods.
template <class T> class Fields : public FieldTable {
public:
    // C is deduced separately from T because the address of an inherited member has the base's
    // type, even when written as &T::member. Returning *this lets calls be chained.
    template <class M, class C> Fields& Add(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base");
        // Converting to a pointer to member of T applies any base offset once, so the closure
        // needs only the cast to T.
        M T::*own = member;
        _fields.push_back({name, [own](void* object, const Json& value, LoadContext& ctx) {
                               ReadValue(value, static_cast<T*>(object)->*own, ctx);
                           }});
        return *this;
    }
    // Accepts non-const methods returning void. The object goes from void to T and then to C,
    // because a direct cast to C would miss the offset when C isn't at the start of T.
    template <class C> Fields& Method(const char* name, void (C::*method)()) {
        _methods.push_back({name, 0, [method](void* object, const EventArgument&) {
                                (static_cast<C*>(static_cast<T*>(object))->*method)();
                            }});
        return *this;
    }
    template <class C, class A> Fields& Method(const char* name, void (C::*method)(A)) {
        _methods.push_back({name, 1, [method](void* object, const EventArgument& argument) {
                                (static_cast<C*>(static_cast<T*>(object))->*method)(ArgumentAs<A>(argument));
                            }});
        return *this;
    }
    // Takes over the fields and methods of a base type, declared first as they are in code.
    template <class Base> Fields& Inherit(const char* baseName = nullptr) {
        static_assert(std::is_base_of_v<Base, T>);
        const FieldTable& base = FieldsOf<Base>();
        for (const auto& f : base.Entries()) {
            // The base's reader expects a pointer to Base, so the object is converted by way of T.
            // If Base sits 16 bytes into T, the reader receives the address plus 16. The reader is
            // copied into the new closure.
            _fields.push_back({f.name, [read = f.read](void* object, const Json& value, LoadContext& ctx) {
                                   read(static_cast<Base*>(static_cast<T*>(object)), value, ctx);
                               }});
        }
        for (const auto& m : base.Methods()) {
            _methods.push_back({m.name, m.arity, [call = m.call](void* object, const EventArgument& a) {
                                    call(static_cast<Base*>(static_cast<T*>(object)), a);
                                }});
        }
        for (const auto& b : base.BaseNames())
            _bases.push_back(b);
        if (baseName) _bases.push_back(baseName);
        return *this;
    }
};

// The table is built once, on the first call, and the reference stays valid until static objects
// are destroyed. If Describe calls Inherit, the base's table is completed first. A type without
// Describe gets an empty table.
template <class T> const FieldTable& FieldsOf() {
    static const Fields<T> table = [] {
        Fields<T> f;
        if constexpr (Describable<T>) T::Describe(f);
        return f;
    }();
    return table;
}

} // namespace Platform
