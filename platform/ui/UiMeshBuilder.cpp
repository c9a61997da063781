#include "platform/ui/UiMeshBuilder.h"

namespace Platform {

bool UiMeshBuilder::ToScreen(Vector2 local, Vector2& screen) const {
    const Vector3 world(_matrix * Vector4(local.x, local.y, 0, 1));
    if (_projection) return (*_projection)(world, screen);
    screen = Vector2(world.x, world.y);
    return true;
}

void UiMeshBuilder::UseTexture(const Image* texture, bool alphaTexture) {
    auto& commands = _list.commands;
    if (!commands.empty()) {
        UiDrawCommand& last = commands.back();
        const bool sameEnd = last.firstIndex + last.indexCount == _list.indices.size();
        if (sameEnd && last.texture == texture && last.alphaTexture == alphaTexture) return;
    }
    UiDrawCommand command;
    command.texture = texture;
    command.alphaTexture = alphaTexture;
    command.firstIndex = static_cast<std::uint32_t>(_list.indices.size());
    commands.push_back(command);
}

void UiMeshBuilder::AddFan(const Image* texture, bool alphaTexture, const Vector2* positions,
                           const Vector2* uvs, int count, Color color) {
    if (count < 3 || color.a <= 0) return;
    const auto base = static_cast<std::uint32_t>(_list.vertices.size());
    for (int i = 0; i < count; ++i) {
        Vector2 screen;
        if (!ToScreen(positions[i], screen)) {
            _list.vertices.resize(base);
            return;
        }
        _list.vertices.push_back({screen, uvs[i], color});
    }
    UseTexture(texture, alphaTexture);
    for (int i = 1; i + 1 < count; ++i) {
        _list.indices.push_back(base);
        _list.indices.push_back(base + static_cast<std::uint32_t>(i));
        _list.indices.push_back(base + static_cast<std::uint32_t>(i + 1));
    }
    _list.commands.back().indexCount += static_cast<std::uint32_t>((count - 2) * 3);
}

void UiMeshBuilder::AddQuad(const Image* texture, bool alphaTexture, Rect position, Rect uv, Color color) {
    const Vector2 p[4] = {position.Min(),
                          {position.x, position.y + position.height},
                          position.Max(),
                          {position.x + position.width, position.y}};
    const Vector2 t[4] = {uv.Min(), {uv.x, uv.y + uv.height}, uv.Max(), {uv.x + uv.width, uv.y}};
    AddFan(texture, alphaTexture, p, t, 4, color);
}

} // namespace Platform
