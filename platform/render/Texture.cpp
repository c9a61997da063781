/*
 * Turns PNG files into textures whose pixels are four bytes each with the bottom row first.
 * LoadNamed finds the file for a name and passes it to LoadFile, which decodes it with stb_image
 * and flips the rows while copying. The decoder is compiled privately into this file, with PNG
 * support only.
 */
#include "platform/render/Texture.h"

#include "platform/core/ContentError.h"
#include "platform/core/Resources.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <cstring>

namespace Platform {

std::shared_ptr<Texture> Texture::LoadFile(const std::string& path, const std::string& displayName) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image deliver four channels whatever the file holds; channels only
    // receives the file's own count and does not affect the buffer size.
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels)
        throw ContentError(displayName, "", "",
                           std::string("not a readable PNG picture (") + stbi_failure_reason() + ")");
    auto texture = std::make_shared<Texture>();
    Image& image = texture->_image;
    image.width = w;
    image.height = h;
    // Widening each factor before multiplying keeps the byte count from overflowing int on large
    // pictures.
    image.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // PNG rows run top to bottom; ours bottom to top.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // For a 2 by 3 picture a row is 8 bytes: source row 0 lands at offset 16, row 1 at 8 and row 2
    // at 0.
    for (int y = 0; y < h; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(h - 1 - y) * row,
                    pixels + static_cast<std::size_t>(y) * row, row);
    }
    stbi_image_free(pixels);
    image.version = 1;
    return texture;
}

// A missing file gives null, while a file that exists but cannot be decoded throws from LoadFile.
std::shared_ptr<Texture> Texture::LoadNamed(const std::string& name) {
    auto file = Resources::FindFile("textures", name, ".png");
    if (!file) return nullptr;
    auto texture = LoadFile(file->string(), Resources::DisplayName(*file));
    texture->SetName(name);
    return texture;
}

} // namespace Platform
