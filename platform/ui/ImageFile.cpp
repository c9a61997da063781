/*
 * Converts between picture files and Images through stb, flipping the row order on the way in and
 * out.
 */
#include "platform/ui/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <vector>

namespace Platform {

std::shared_ptr<Image> LoadImageFile(const std::string& path, std::string* error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds, so the buffer is width * height
    // * 4 bytes.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "cannot be read";
        return nullptr;
    }
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    image->rgba.resize(static_cast<std::size_t>(width) * height * 4);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // stb gives rows top to bottom; our pictures keep them bottom to top.
    for (int y = 0; y < height; ++y) {
        std::memcpy(&image->rgba[static_cast<std::size_t>(height - 1 - y) * row], pixels + y * row, row);
    }
    stbi_image_free(pixels);
    image->version = 1;
    return image;
}

bool EncodePng(const Image& image, std::string& bytes) {
    if (image.width <= 0 || image.height <= 0) return false;
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // A short buffer would be read past its end below; a longer one passes and its extra bytes are
    // ignored.
    if (image.rgba.size() < row * image.height) return false;
    // PNG stores rows top to bottom.
    std::vector<std::uint8_t> flipped(row * image.height);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&flipped[static_cast<std::size_t>(image.height - 1 - y) * row], &image.rgba[y * row],
                    row);
    }
    // Cleared only after the checks, so a rejected image leaves the caller's bytes as they were.
    bytes.clear();
    // stb takes a plain C callback, so the lambda captures nothing and gets the string through
    // context.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    return stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, flipped.data(),
                                  static_cast<int>(row)) != 0;
}

} // namespace Platform
