/*
 * Keeps one process-wide table of named shader values together with a counter that rises on each
 * write or clear. The setters go through Set and the getters look the name up in the same table,
 * so a reader can compare GlobalsVersion with the number it last saw before walking Globals. There
 * is no locking around the table.
 */
#include "platform/render/Shader.h"

namespace Platform {

namespace {
struct GlobalStore {
    std::map<std::string, ShaderValue> values;
    unsigned long long version = 0;
};
// The static inside the function is built on the first call, so the table exists even if another
// file's static initialiser sets a value.
GlobalStore& Store() {
    static GlobalStore store;
    return store;
}
// A second write to a name replaces the value and its kind. The version rises even when the new
// value equals the old one.
void Set(const std::string& name, ShaderValue value) {
    Store().values[name] = value;
    ++Store().version;
}
// Kinds are not converted: after SetGlobalFloat("x", 2), GetGlobalInt("x") finds a float and
// returns 0.
template <class T> T Get(const std::string& name) {
    auto it = Store().values.find(name);
    if (it == Store().values.end()) return T{};
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return T{};
}
} // namespace

void Shader::SetGlobalInt(const std::string& name, int value) {
    Set(name, value);
}
void Shader::SetGlobalFloat(const std::string& name, float value) {
    Set(name, value);
}
void Shader::SetGlobalColor(const std::string& name, const Color& value) {
    Set(name, value);
}
void Shader::SetGlobalVector(const std::string& name, const Vector4& value) {
    Set(name, value);
}

int Shader::GetGlobalInt(const std::string& name) {
    return Get<int>(name);
}
float Shader::GetGlobalFloat(const std::string& name) {
    return Get<float>(name);
}
// Spells out its all-zero fallback instead of relying on what Color{} holds, so it does not use
// Get.
Color Shader::GetGlobalColor(const std::string& name) {
    auto it = Store().values.find(name);
    if (it == Store().values.end()) return Color{0, 0, 0, 0};
    if (const Color* value = std::get_if<Color>(&it->second)) return *value;
    return Color{0, 0, 0, 0};
}
Vector4 Shader::GetGlobalVector(const std::string& name) {
    return Get<Vector4>(name);
}
bool Shader::HasGlobal(const std::string& name) {
    return Store().values.contains(name);
}

// This is the live table, not a copy; later writes show through the reference.
const std::map<std::string, ShaderValue>& Shader::Globals() {
    return Store().values;
}
unsigned long long Shader::GlobalsVersion() {
    return Store().version;
}
// The version goes up rather than back to 0, so a reader holding an old number still notices the
// change.
void Shader::ClearGlobals() {
    Store().values.clear();
    ++Store().version;
}

} // namespace Platform
