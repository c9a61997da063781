#include "platform/ui/SpriteAsset.h"

namespace Platform {

const Sprite* SpriteAsset::GetSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(_sprites.size())) return nullptr;
    return _sprites[static_cast<std::size_t>(index)];
}

const Sprite* SpriteAsset::FindSprite(const std::string& name) const {
    for (const Sprite* sprite : _sprites) {
        if (sprite && sprite->GetName() == name) return sprite;
    }
    return nullptr;
}

} // namespace Platform
