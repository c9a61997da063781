#pragma once

#include "platform/core/UiDrawList.h"
#include "platform/ui/UiTypes.h"

#include <functional>

namespace Platform {

// Maps a world point to screen pixels; false when it cannot be seen (behind the camera).
using WorldToScreen = std::function<bool(const Vector3& world, Vector2& screen)>;

// Appends a graphic's triangles to a draw list. Graphics give points in their local rectangle
// space; the builder moves them to the screen with the element's matrix (and, on a world-space
// canvas, the camera's projection). Consecutive pieces with the same texture share one command.
class UiMeshBuilder {
public:
    explicit UiMeshBuilder(UiDrawList& list) : _list(list) {}

    void SetMatrix(const Matrix4& localToWorld) { _matrix = localToWorld; }
    void SetProjection(const WorldToScreen* projection) { _projection = projection; }

    // A convex polygon (or a star seen from its first point), as a triangle fan.
    void AddFan(const Image* texture, bool alphaTexture, const Vector2* positions, const Vector2* uvs,
                int count, Color color);
    void AddQuad(const Image* texture, bool alphaTexture, Rect position, Rect uv, Color color);

private:
    bool ToScreen(Vector2 local, Vector2& screen) const;
    void UseTexture(const Image* texture, bool alphaTexture);

    UiDrawList& _list;
    Matrix4 _matrix{1.0f};
    const WorldToScreen* _projection = nullptr;
};

} // namespace Platform
