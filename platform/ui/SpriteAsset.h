#pragma once

#include "platform/ui/Sprite.h"

#include <string>
#include <vector>

namespace Platform {

// The set of sprites a text can show inline: `<sprite index=N>` picks by position,
// `<sprite name="...">` by name.
class SpriteAsset {
public:
    const Sprite* GetSprite(int index) const;
    const Sprite* FindSprite(const std::string& name) const;
    void AddSprite(const Sprite* sprite) { _sprites.push_back(sprite); }
    const std::vector<const Sprite*>& Sprites() const { return _sprites; }

protected:
    std::vector<const Sprite*> _sprites;
};

} // namespace Platform
