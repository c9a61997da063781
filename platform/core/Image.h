#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

// An RGBA8 picture in memory, rows bottom to top (as OpenGL reads them). Textures are made from
// it on demand; bump version after changing pixels so the GPU copy is refreshed.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;
    // Nonzero when the pixels live on the GPU only (a render target): the renderer's texture id.
    unsigned gpuTexture = 0;
};

} // namespace Platform
