#pragma once

#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

class Sprite;
class SpriteAsset;

// One unit of a text after its markup is read: a character, an inline sprite or a line break.
struct TextPiece {
    enum class Kind { Character, Sprite, LineBreak };
    Kind kind = Kind::Character;
    std::uint32_t codepoint = 0;
    const Sprite* sprite = nullptr;
    Color color;
};

// Decodes UTF-8 and, when rich is set, the tags `<sprite name="x">`, `<sprite name=x>`,
// `<sprite index=N>`, `<sprite=N>`, `<color=#RRGGBB[AA]>`, `</color>` and `<br>`. A sprite the
// asset does not have is left out with a warning naming it; other unknown tags stay as text.
std::vector<TextPiece> ParseTextMarkup(const std::string& text, bool rich, const SpriteAsset* sprites,
                                       Color baseColor);

} // namespace Platform
