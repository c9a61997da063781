#pragma once

#include "platform/core/Image.h"

#include <optional>
#include <string>

namespace Tovel::Save {

// Pictures kept beside the save as <directory>/<name>.png (directory relative to the data
// directory). Writing replaces the file atomically; reading a missing or broken file gives nothing.
bool WritePicture(const std::string& directory, const std::string& name, const Platform::Image& picture);
std::optional<Platform::Image> ReadPicture(const std::string& directory, const std::string& name);

} // namespace Tovel::Save
