#pragma once

#include "platform/core/Image.h"

#include <memory>
#include <string>

namespace Platform {

// Decodes a PNG (or any picture stb_image reads) into an RGBA8 Image with rows bottom to top.
// Returns null when the file is missing or cannot be decoded; error receives the reason.
std::shared_ptr<Image> LoadImageFile(const std::string& path, std::string* error = nullptr);

// Encodes an Image as PNG bytes (rows are flipped back to top-to-bottom as the format stores them).
bool EncodePng(const Image& image, std::string& bytes);

} // namespace Platform
