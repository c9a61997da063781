/*
 * Keeps the current renderer, with a null renderer standing in when none is set, and writes
 * pictures as PNG files. SaveScreenshot reads the last frame from the current renderer and hands
 * it to WritePng, which checks the picture before writing.
 */
#include "platform/render/Renderer.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace Platform {

namespace {
// Not owned: whoever sets a renderer must clear it before destroying it.
Renderer* g_current = nullptr;
NullRenderer& Fallback() {
    static NullRenderer renderer;
    return renderer;
}
} // namespace

Renderer& Renderer::Current() {
    return g_current ? *g_current : Fallback();
}
void Renderer::SetCurrent(Renderer* renderer) {
    g_current = renderer;
}

bool WritePng(const Image& image, const std::string& path, std::string* error) {
    // Widened before multiplying, so a large picture doesn't overflow int.
    const auto expected = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
        if (error) *error = "no picture to write to " + path;
        return false;
    }
    // Our rows run bottom to top; PNG rows top to bottom.
    const int stride = image.width * 4;
    // Starts at the last row and steps backwards: at 4 by 3 pixels the stride is 16, so rows are
    // read from bytes 32, 16 and 0.
    const std::uint8_t* lastRow = image.rgba.data() + static_cast<std::ptrdiff_t>(image.height - 1) * stride;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, lastRow, -stride)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

bool SaveScreenshot(const std::string& path, std::string* error) {
    Image frame;
    if (!Renderer::Current().ReadLastFrame(frame)) {
        if (error) *error = "no frame has been drawn, so there is no screenshot for " + path;
        return false;
    }
    return WritePng(frame, path, error);
}

} // namespace Platform
