#pragma once

#include "platform/core/Image.h"
#include "platform/core/MathTypes.h"

#include <cstdint>
#include <vector>

namespace Platform {

// What the UI toolkit hands the renderer each frame: coloured, textured triangles in screen
// pixels (origin bottom-left), drawn in order on top of the 3D scene.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UiDrawCommand {
    const Image* texture = nullptr; // null: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool alphaTexture = false; // single-channel glyph atlas stored in the red channel
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

} // namespace Platform
