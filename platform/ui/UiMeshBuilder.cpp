/*
 * Turns polygons in an element's local space into screen vertices and indexed draw commands.
 * AddQuad feeds AddFan, which writes vertices to the list at once but keeps only their range and
 * bounds as a piece; Place picks the batch for that piece, and Flush later writes the indices,
 * with one command per batch. Vertices thus stay in call order while indices follow batch order.
 * The matrix and projection are read as a shape is added, so set them first.
 */
#include "platform/ui/UiMeshBuilder.h"

#include <algorithm>

namespace Platform {

namespace {
// Strict comparisons let touching boxes pass as separate: 0..10 and 10..20 share an edge but do
// not overlap, so neighbouring tiles can still be batched.
bool Overlaps(Vector2 aMin, Vector2 aMax, Vector2 bMin, Vector2 bMax) {
    return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
}
} // namespace

bool UiMeshBuilder::ToScreen(Vector2 local, Vector2& screen) const {
    const Vector3 world(_matrix * Vector4(local.x, local.y, 0, 1));
    if (_projection) return (*_projection)(world, screen);
    screen = Vector2(world.x, world.y);
    return true;
}

void UiMeshBuilder::AddFan(const Image* texture, bool alphaTexture, const Vector2* positions,
                           const Vector2* uvs, int count, Color color) {
    if (count < 3 || color.a <= 0) return;
    const auto base = static_cast<std::uint32_t>(_list.vertices.size());
    Piece piece{base, static_cast<std::uint32_t>(count), Vector2(1e30f), Vector2(-1e30f)};
    for (int i = 0; i < count; ++i) {
        Vector2 screen;
        if (!ToScreen(positions[i], screen)) {
            // One point that cannot be projected drops the whole shape, since nothing is clipped
            // here. Cutting back to base removes the points already added.
            _list.vertices.resize(base);
            return;
        }
        piece.min = glm::min(piece.min, screen);
        piece.max = glm::max(piece.max, screen);
        _list.vertices.push_back({screen, uvs[i], color});
    }
    Place(texture, alphaTexture, piece);
}

void UiMeshBuilder::Place(const Image* texture, bool alphaTexture, const Piece& piece) {
    // Walk back over the batches drawn after a possible home; stop at the first that overlaps.
    for (auto it = _batches.rbegin(); it != _batches.rend(); ++it) {
        // Tested before the overlap, because pieces within a batch are drawn in the order they
        // were added, so covering one of them is harmless.
        if (it->texture == texture && it->alphaTexture == alphaTexture) {
            it->pieces.push_back(piece);
            return;
        }
        const bool blocked = std::any_of(it->pieces.begin(), it->pieces.end(), [&](const Piece& other) {
            return Overlaps(piece.min, piece.max, other.min, other.max);
        });
        if (blocked) break;
    }
    _batches.push_back({texture, alphaTexture, {piece}});
}

void UiMeshBuilder::Flush() {
    for (const Batch& batch : _batches) {
        UiDrawCommand command;
        command.texture = batch.texture;
        command.alphaTexture = batch.alphaTexture;
        command.firstIndex = static_cast<std::uint32_t>(_list.indices.size());
        for (const Piece& piece : batch.pieces) {
            // A fan of n points gives n - 2 triangles around the first: a quad starting at vertex
            // 8 becomes 8, 9, 10 and 8, 10, 11.
            for (std::uint32_t i = 1; i + 1 < piece.vertexCount; ++i) {
                _list.indices.push_back(piece.firstVertex);
                _list.indices.push_back(piece.firstVertex + i);
                _list.indices.push_back(piece.firstVertex + i + 1);
            }
        }
        command.indexCount = static_cast<std::uint32_t>(_list.indices.size()) - command.firstIndex;
        _list.commands.push_back(command);
    }
    _batches.clear();
}

void UiMeshBuilder::AddQuad(const Image* texture, bool alphaTexture, Rect position, Rect uv, Color color) {
    // Corners run around the rectangle, not row by row, or the fan would fold over itself. The uv
    // corners below must keep the same order.
    const Vector2 p[4] = {position.Min(),
                          {position.x, position.y + position.height},
                          position.Max(),
                          {position.x + position.width, position.y}};
    const Vector2 t[4] = {uv.Min(), {uv.x, uv.y + uv.height}, uv.Max(), {uv.x + uv.width, uv.y}};
    AddFan(texture, alphaTexture, p, t, 4, color);
}

} // namespace Platform
