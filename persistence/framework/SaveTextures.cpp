/*
 * Converts pictures between RGBA pixels in memory and PNG files in the storage layer. Writing
 * checks the pixel buffer, flips the rows, encodes into a string and hands that to an atomic
 * write; reading runs the same steps backwards. Both directions share FlipRows, which is its own
 * inverse, so a picture comes back the way up it was saved.
 */
#include "persistence/framework/SaveTextures.h"

#include "persistence/framework/GameSaverSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Storage.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace Tovel::Save {

namespace {
// The encoder may deliver its output in several pieces, so the bytes are appended to the string
// passed as context.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

// Images in memory run bottom to top, PNG files top to bottom.
std::vector<std::uint8_t> FlipRows(const std::uint8_t* pixels, int width, int height) {
    // Four bytes per pixel, no padding. For a 2 x 3 picture a row is 8 bytes, and output row 0 is
    // copied from offset 16, the last source row.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::memcpy(flipped.data() + row * static_cast<std::size_t>(y),
                    pixels + row * static_cast<std::size_t>(height - 1 - y), row);
    }
    return flipped;
}
} // namespace

bool WritePicture(const std::string& directory, const std::string& name, const Platform::Image& picture) {
    const std::string file = JoinRelative(directory, name + ".png");
    // A negative size wraps to a huge value here, which does not matter because the sign tests
    // below reject it.
    const std::size_t expected = static_cast<std::size_t>(picture.width) * picture.height * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        Platform::Log::Error("Cannot save picture " + file + ": it has no readable pixels");
        return false;
    }
    const auto rows = FlipRows(picture.rgba.data(), picture.width, picture.height);
    std::string png;
    if (!stbi_write_png_to_func(AppendBytes, &png, picture.width, picture.height, 4, rows.data(),
                                picture.width * 4)) {
        Platform::Log::Error("Could not encode picture " + file);
        return false;
    }
    return Platform::Storage::WriteFileAtomic(file, png);
}

std::optional<Platform::Image> ReadPicture(const std::string& directory, const std::string& name) {
    const std::string file = JoinRelative(directory, name + ".png");
    if (!Platform::Storage::Exists(file)) return std::nullopt;
    auto bytes = Platform::Storage::ReadFile(file);
    if (!bytes) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and is not needed afterwards.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                            static_cast<int>(bytes->size()), &width, &height, &channels, 4);
    if (!pixels) {
        Platform::Log::Error("Saved picture " + file + " cannot be decoded: " + stbi_failure_reason());
        return std::nullopt;
    }
    Platform::Image picture;
    picture.width = width;
    picture.height = height;
    // FlipRows copies the pixels into a new buffer, so the decoder's memory can be released right
    // after.
    picture.rgba = FlipRows(pixels, width, height);
    stbi_image_free(pixels);
    return picture;
}

} // namespace Tovel::Save
