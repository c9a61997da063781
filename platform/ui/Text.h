#pragma once

#include "platform/ui/Graphic.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class Font;
class Sprite;
class SpriteAsset;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// One laid-out piece of a text: a glyph or an inline sprite, in the text's local space.
struct TextItem {
    Rect rect;
    Rect uv;
    Color color;
    std::uint32_t codepoint = 0;    // 0 for a sprite
    const Sprite* sprite = nullptr; // set for an inline sprite
    int line = 0;
};

// A label in DejaVu Sans (or a font from content). With rich text on, `<sprite name="coin">`
// or `<sprite index=0>` shows a sprite of the sprite asset inline, sized to the text, and
// `<color=#RRGGBB>`...`</color>` colours a run. Unknown tags are shown as they are written.
// Lines wrap at spaces to fit the rectangle minus the margins.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size);
    TextAlignment GetAlignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment);
    bool GetRichText() const { return _richText; }
    void SetRichText(bool value);
    bool GetWordWrap() const { return _wordWrap; }
    void SetWordWrap(bool value);
    // Left, top, right, bottom insets from the rectangle.
    Vector4 GetMargin() const { return _margin; }
    void SetMargin(Vector4 margin);
    const std::shared_ptr<SpriteAsset>& GetSpriteAsset() const { return _spriteAsset; }
    void SetSpriteAsset(std::shared_ptr<SpriteAsset> asset);
    // Null means the default font.
    void SetFont(std::shared_ptr<Font> font);
    const Font* GetFont() const;

    // The glyphs and sprites as they are placed now.
    const std::vector<TextItem>& GetLayout();
    // The width and height the laid-out text takes.
    Vector2 GetPreferredSize();

    void Populate(UiMeshBuilder& builder) override;

    template <class F> static void Describe(F& f) {
        DescribeGraphic(f);
        f.Add("_text", &Text::_text);
        f.Add("_fontSize", &Text::_fontSize);
        f.Add("_alignment", &Text::_alignment);
        f.Add("_richText", &Text::_richText);
        f.Add("_wordWrap", &Text::_wordWrap);
        f.Add("_margin", &Text::_margin);
        f.Add("_font", &Text::_font);
        f.Add("_spriteAsset", &Text::_spriteAsset);
        f.Method("SetText", &Text::SetText);
    }

protected:
    void Rebuild();

    std::string _text;
    float _fontSize = 36;
    TextAlignment _alignment = TextAlignment::TopLeft;
    bool _richText = true;
    bool _wordWrap = true;
    Vector4 _margin{0, 0, 0, 0};
    std::shared_ptr<SpriteAsset> _spriteAsset;
    std::shared_ptr<Font> _font;

private:
    std::vector<TextItem> _items;
    Vector2 _preferred{0, 0};
    // What the cached layout was built from.
    std::string _builtText;
    Rect _builtRect{-1, -1, -1, -1};
    bool _dirty = true;
};

} // namespace Platform
