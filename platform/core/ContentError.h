#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// A content file that cannot be used: names the file, the object path and the field.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string objectPath, std::string field, const std::string& message);

    const std::string& File() const { return _file; }
    const std::string& ObjectPath() const { return _objectPath; }
    const std::string& Field() const { return _field; }

private:
    std::string _file;
    std::string _objectPath;
    std::string _field;
};

} // namespace Platform
