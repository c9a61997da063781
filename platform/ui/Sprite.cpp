/*
 * Resolves which pixels of a picture a sprite covers and derives texture coordinates and aspect
 * ratio from that, so the whole-picture fallback in GetRect reaches both.
 */
#include "platform/ui/Sprite.h"

namespace Platform {

Sprite::Sprite(std::string name, std::shared_ptr<Image> texture, Rect rect)
    : _texture(std::move(texture)), _rect(rect) {
    SetName(std::move(name));
}

Rect Sprite::GetRect() const {
    if ((_rect.width <= 0 || _rect.height <= 0) && _texture) {
        return {0, 0, static_cast<float>(_texture->width), static_cast<float>(_texture->height)};
    }
    return _rect;
}

Rect Sprite::GetUvRect() const {
    if (!_texture || _texture->width <= 0 || _texture->height <= 0) return {0, 0, 1, 1};
    const Rect r = GetRect();
    const float w = static_cast<float>(_texture->width);
    const float h = static_cast<float>(_texture->height);
    // In a 64x64 picture, {16, 0, 32, 32} becomes {0.25, 0, 0.5, 0.5}.
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

float Sprite::Aspect() const {
    const Rect r = GetRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

} // namespace Platform
