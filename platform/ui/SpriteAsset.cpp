/*
 * Finds sprites by index or name, returning borrowed pointers, or null without a match.
 */
#include "platform/ui/SpriteAsset.h"

namespace Platform {

const Sprite* SpriteAsset::GetSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(_sprites.size())) return nullptr;
    return _sprites[static_cast<std::size_t>(index)].get();
}

const Sprite* SpriteAsset::FindSprite(const std::string& name) const {
    for (const auto& sprite : _sprites) {
        // Empty slots are skipped; the first duplicate name wins.
        if (sprite && sprite->GetName() == name) return sprite.get();
    }
    return nullptr;
}

} // namespace Platform
