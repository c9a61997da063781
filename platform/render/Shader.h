#pragma once

#include "platform/core/MathTypes.h"

#include <map>
#include <string>
#include <variant>

namespace Platform {

// A value a shader may read: an integer, a float, a colour or a 4-vector.
using ShaderValue = std::variant<int, float, Color, Vector4>;

// Global shader variables: values set by name that every shader reading a uniform of that name
// receives. They are plain data, so they work the same with or without a GPU.
class Shader {
public:
    static void SetGlobalInt(const std::string& name, int value);
    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalColor(const std::string& name, const Color& value);
    static void SetGlobalVector(const std::string& name, const Vector4& value);

    // Reads back a variable; a missing one (or one of another kind) reads as zero.
    static int GetGlobalInt(const std::string& name);
    static float GetGlobalFloat(const std::string& name);
    static Color GetGlobalColor(const std::string& name);
    static Vector4 GetGlobalVector(const std::string& name);
    static bool HasGlobal(const std::string& name);

    // Every variable set so far, by name; the renderer walks it each frame.
    static const std::map<std::string, ShaderValue>& Globals();
    // Bumped on every write, so the renderer can skip uploads when nothing changed.
    static unsigned long long GlobalsVersion();
    // Forgets every variable (tests start from a clean slate).
    static void ClearGlobals();
};

} // namespace Platform
