#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Platform {

// Where in an animation content file a value sits, for error messages.
struct ContentPlace {
    std::string file;
    std::string path; // object path inside the file, like "layers[0].states[2]"
};

// Throws a ContentError naming the file, the object path and the field.
[[noreturn]] void ThrowContentError(const ContentPlace& place, const std::string& field,
                                    const std::string& message);

// Typed reads of JSON fields that report what was wrong and where.
namespace ContentRead {
const nlohmann::json* Optional(const nlohmann::json& object, const char* field);
const nlohmann::json& Required(const nlohmann::json& object, const char* field, const ContentPlace& place);
float Number(const nlohmann::json& value, const char* field, const ContentPlace& place);
float Number(const nlohmann::json& object, const char* field, float fallback, const ContentPlace& place);
bool Bool(const nlohmann::json& object, const char* field, bool fallback, const ContentPlace& place);
std::string String(const nlohmann::json& value, const char* field, const ContentPlace& place);
const nlohmann::json& Array(const nlohmann::json& value, const char* field, const ContentPlace& place);
} // namespace ContentRead

ContentPlace Child(const ContentPlace& place, const std::string& member);
ContentPlace Child(const ContentPlace& place, const std::string& member, std::size_t index);

} // namespace Platform
