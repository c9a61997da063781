/*
 * Builds the exception for unusable content, with one readable message and its parts kept for
 * callers.
 */
#include "platform/core/ContentError.h"

namespace Platform {

namespace {
// Empty parts are left out: file a.json with only field tag gives "content error in a.json, field
// 'tag': ..." and then the message.
std::string Describe(const std::string& file, const std::string& objectPath, const std::string& field,
                     const std::string& message) {
    std::string text = "content error in " + (file.empty() ? std::string("<memory>") : file);
    if (!objectPath.empty()) text += ", object '" + objectPath + "'";
    if (!field.empty()) text += ", field '" + field + "'";
    return text + ": " + message;
}
} // namespace

// The base is initialized first, so Describe reads the strings before they are moved.
ContentError::ContentError(std::string file, std::string objectPath, std::string field,
                           const std::string& message)
    : std::runtime_error(Describe(file, objectPath, field, message)), _file(std::move(file)),
      _objectPath(std::move(objectPath)), _field(std::move(field)) {}

} // namespace Platform
