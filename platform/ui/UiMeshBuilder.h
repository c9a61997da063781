#pragma once

#include "platform/core/UiDrawList.h"
#include "platform/ui/UiTypes.h"

#include <functional>
#include <vector>

namespace Platform {

// Maps a world point to screen pixels; false when it cannot be seen (behind the camera).
using WorldToScreen = std::function<bool(const Vector3& world, Vector2& screen)>;

// Appends a graphic's triangles to a draw list. Graphics give points in their local rectangle
// space; the builder moves them to the screen with the element's matrix (and, on a world-space
// canvas, the camera's projection).
//
// To keep draw calls few, a piece may join an earlier command with the same texture when nothing
// drawn in between overlaps it on screen, so the picture is the same as drawing in order.
// Flush writes the commands; call it at the end of each canvas (the destructor flushes too).
class UiMeshBuilder {
public:
    explicit UiMeshBuilder(UiDrawList& list) : _list(list) {}
    ~UiMeshBuilder() { Flush(); }
    UiMeshBuilder(const UiMeshBuilder&) = delete;
    UiMeshBuilder& operator=(const UiMeshBuilder&) = delete;

    void SetMatrix(const Matrix4& localToWorld) { _matrix = localToWorld; }
    void SetProjection(const WorldToScreen* projection) { _projection = projection; }

    // A convex polygon (or a star seen from its first point), as a triangle fan.
    void AddFan(const Image* texture, bool alphaTexture, const Vector2* positions, const Vector2* uvs,
                int count, Color color);
    void AddQuad(const Image* texture, bool alphaTexture, Rect position, Rect uv, Color color);
    void Flush();

private:
    struct Piece {
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        Vector2 min, max;
    };
    struct Batch {
        const Image* texture;
        bool alphaTexture;
        std::vector<Piece> pieces;
    };

    bool ToScreen(Vector2 local, Vector2& screen) const;
    void Place(const Image* texture, bool alphaTexture, const Piece& piece);

    UiDrawList& _list;
    std::vector<Batch> _batches;
    Matrix4 _matrix{1.0f};
    const WorldToScreen* _projection = nullptr;
};

} // namespace Platform
