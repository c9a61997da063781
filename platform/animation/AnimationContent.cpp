/*
 * Reads typed values out of parsed JSON and turns anything unexpected into a ContentError that
 * names the file, object path and field. A loader carries a ContentPlace down the tree, extending
 * it with Child at each step, and passes it to the ContentRead functions. Optional does the lookup
 * for Required and for the readers that take a fallback.
 */
#include "platform/animation/AnimationContent.h"

#include "platform/core/ContentError.h"
#include "platform/core/FiniteFloat.h"

namespace Platform {

void ThrowContentError(const ContentPlace& place, const std::string& field, const std::string& message) {
    throw ContentError(place.file, place.path, field, message);
}
ContentPlace Child(const ContentPlace& place, const std::string& member) {
    // At the top level the path is empty, so the member stands alone without a leading dot.
    return {place.file, place.path.empty() ? member : place.path + "." + member};
}

// For path "layers[0]", member "states" and index 2 this gives "layers[0].states[2]".
ContentPlace Child(const ContentPlace& place, const std::string& member, std::size_t index) {
    return Child(place, member + "[" + std::to_string(index) + "]");
}

namespace ContentRead {

// The pointer refers into the object, so it is good only while that JSON lives unchanged.
const nlohmann::json* Optional(const nlohmann::json& object, const char* field) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(field);
    return it == object.end() ? nullptr : &*it;
}

const nlohmann::json& Required(const nlohmann::json& object, const char* field, const ContentPlace& place) {
    // Checked first because Optional also returns null for a non-object, which would then be
    // reported as a missing field.
    if (!object.is_object()) ThrowContentError(place, "", "expected an object");
    const nlohmann::json* value = Optional(object, field);
    if (!value) ThrowContentError(place, field, "is missing");
    return *value;
}

float Number(const nlohmann::json& value, const char* field, const ContentPlace& place) {
    if (!value.is_number()) ThrowContentError(place, field, "expected a number, got " + value.dump());
    float number = 0;
    if (!ToFiniteFloat(value.get<double>(), number))
        ThrowContentError(place, field, "expected a finite number");
    return number;
}

// The fallback covers an absent field only: an explicit null is found by Optional and then
// rejected as not a number.
float Number(const nlohmann::json& object, const char* field, float fallback, const ContentPlace& place) {
    const nlohmann::json* value = Optional(object, field);
    return value ? Number(*value, field, place) : fallback;
}

bool Bool(const nlohmann::json& object, const char* field, bool fallback, const ContentPlace& place) {
    const nlohmann::json* value = Optional(object, field);
    if (!value) return fallback;
    if (!value->is_boolean()) ThrowContentError(place, field, "expected true or false, got " + value->dump());
    return value->get<bool>();
}

std::string String(const nlohmann::json& value, const char* field, const ContentPlace& place) {
    if (!value.is_string()) ThrowContentError(place, field, "expected a text, got " + value.dump());
    return value.get<std::string>();
}

// Returns the argument itself, so the caller must keep the JSON alive while using the list.
const nlohmann::json& Array(const nlohmann::json& value, const char* field, const ContentPlace& place) {
    if (!value.is_array()) ThrowContentError(place, field, "expected a list, got " + value.dump());
    return value;
}

} // namespace ContentRead
} // namespace Platform
