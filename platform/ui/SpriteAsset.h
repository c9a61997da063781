#pragma once

#include "platform/core/Asset.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

// The set of sprites a text can show inline: `<sprite index=N>` picks by position,
// `<sprite name="...">` by the sprite's name.
class SpriteAsset : public Asset {
public:
    const Sprite* GetSprite(int index) const;
    const Sprite* FindSprite(const std::string& name) const;
    void AddSprite(std::shared_ptr<Sprite> sprite) { _sprites.push_back(std::move(sprite)); }
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return _sprites; }

    template <class F> static void Describe(F& f) { f.Add("_sprites", &SpriteAsset::_sprites); }

protected:
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

} // namespace Platform
