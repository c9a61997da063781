#pragma once

#include <filesystem>
#include <string>

namespace Brakka {

// A digest of every file below the content folder (names and bytes), in hexadecimal: two folders
// with the same digest hold the same content.
std::string ContentDigest(const std::filesystem::path& root);

} // namespace Brakka
