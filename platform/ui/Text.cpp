/*
 * Turns a marked-up string into positioned glyphs and inline sprites, then into quads. Setters
 * store a value and mark the layout dirty; GetLayout rebuilds it on demand, and GetPreferredSize
 * and Populate both go through it. Rebuild parses the text into pieces, splits them into lines by
 * width, then walks the lines from the top down, placing each piece from a baseline and a moving
 * pen. Items hold plain sprite pointers, so those sprites must outlive the cached layout.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextMarkup.h"

#include <algorithm>

namespace Platform {

namespace {

// Indices into the parsed pieces, in reading order.
struct Line {
    std::vector<std::size_t> pieces;
};

// Only U+0020 counts, so tabs and no-break spaces are no wrapping points.
bool IsSpace(const TextPiece& p) {
    return p.kind == TextPiece::Kind::Character && p.codepoint == ' ';
}

} // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _dirty = true;
}
void Text::SetFontSize(float size) {
    _fontSize = size;
    _dirty = true;
}
void Text::SetAlignment(TextAlignment alignment) {
    _alignment = alignment;
    _dirty = true;
}
void Text::SetRichText(bool value) {
    _richText = value;
    _dirty = true;
}
void Text::SetWordWrap(bool value) {
    _wordWrap = value;
    _dirty = true;
}
void Text::SetMargin(Vector4 margin) {
    _margin = margin;
    _dirty = true;
}
void Text::SetSpriteAsset(std::shared_ptr<SpriteAsset> asset) {
    _spriteAsset = std::move(asset);
    _dirty = true;
}
void Text::SetFont(std::shared_ptr<Font> font) {
    _font = std::move(font);
    _dirty = true;
}

const Font* Text::GetFont() const {
    return _font ? _font.get() : Font::Default().get();
}

const std::vector<TextItem>& Text::GetLayout() {
    const RectTransform* rectTransform = GetRectTransform();
    const Rect rect = rectTransform ? rectTransform->GetRect() : Rect{};
    // Fields may be written straight by the content loader, so the text itself is compared too.
    if (_dirty || rect != _builtRect || _text != _builtText) {
        // Stored before the rebuild because Rebuild takes its area from _builtRect.
        _builtRect = rect;
        _builtText = _text;
        Rebuild();
        _dirty = false;
    }
    return _items;
}

Vector2 Text::GetPreferredSize() {
    GetLayout();
    return _preferred;
}

void Text::Rebuild() {
    _items.clear();
    _preferred = {0, 0};
    const Font* font = GetFont();
    if (!font) return;
    const float scale = _fontSize / font->BaseSize();
    // Colours are applied when drawing, so the layout keeps the markup's own colours on white.
    const std::vector<TextPiece> pieces =
        ParseTextMarkup(_text, _richText, _spriteAsset.get(), Color{1, 1, 1, 1});

    // Sprites reach from a quarter of the descent up to the ascent: with a scaled ascent of 30 and
    // descent of -8 the bottom is -2 and the height 32.
    const float spriteBottom = font->Descent() * 0.25f * scale;
    const float spriteHeight = font->Ascent() * scale - spriteBottom;
    auto advance = [&](const TextPiece& p) {
        // The extra 5% is a gap after the sprite; the drawn quad leaves it out.
        if (p.kind == TextPiece::Kind::Sprite) return spriteHeight * p.sprite->Aspect() * 1.05f;
        return font->GetGlyph(p.codepoint).advance * scale;
    };
    auto width = [&](const Line& line) {
        float w = 0;
        std::size_t end = line.pieces.size();
        while (end > 0 && IsSpace(pieces[line.pieces[end - 1]]))
            --end; // trailing blanks do not count
        for (std::size_t k = 0; k < end; ++k)
            w += advance(pieces[line.pieces[k]]);
        return w;
    };

    // y points up, so the bottom margin (w) shifts the origin while the top margin (y) only
    // shortens the height.
    const Rect area{_builtRect.x + _margin.x, _builtRect.y + _margin.w,
                    _builtRect.width - _margin.x - _margin.z, _builtRect.height - _margin.y - _margin.w};
    // Starting with one line gives an empty text the height of a line.
    std::vector<Line> lines(1);
    float lineWidth = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const TextPiece& p = pieces[i];
        if (p.kind == TextPiece::Kind::LineBreak) {
            lines.emplace_back();
            lineWidth = 0;
            continue;
        }
        const float a = advance(p);
        Line& line = lines.back();
        // A blank never starts a wrap and may hang past the edge. A piece wider than the area
        // stays on an empty line instead of leaving that line bare.
        if (_wordWrap && area.width > 0 && !IsSpace(p) && !line.pieces.empty() &&
            lineWidth + a > area.width) {
            // Break after the last blank of the line, or inside the word when there is none.
            auto blank = std::find_if(line.pieces.rbegin(), line.pieces.rend(),
                                      [&](std::size_t k) { return IsSpace(pieces[k]); });
            // With pieces 10 wide and an area of 40, "ab cd" overflows at d: the blank is dropped,
            // "ab" stays, c moves down and lineWidth restarts at 10 before d is added.
            Line next;
            if (blank != line.pieces.rend()) {
                const auto cut = blank.base(); // first piece after the blank
                next.pieces.assign(cut, line.pieces.end());
                line.pieces.erase(cut - 1, line.pieces.end());
            }
            // This may reallocate the vector and leave line dangling, so the code below uses
            // lines.back().
            lines.push_back(std::move(next));
            lineWidth = 0;
            for (std::size_t k : lines.back().pieces)
                lineWidth += advance(pieces[k]);
        }
        lines.back().pieces.push_back(i);
        lineWidth += a;
    }

    const float ascent = font->Ascent() * scale;
    const float lineHeight = (font->Ascent() - font->Descent() + font->LineGap()) * scale;
    // The last line has no gap below it.
    const float blockHeight = lines.size() * lineHeight - font->LineGap() * scale;
    // Relies on TextAlignment being listed in rows of three: Right is 5, giving column 2 and row
    // 1.
    const int column = static_cast<int>(_alignment) % 3;
    const int row = static_cast<int>(_alignment) / 3;
    const float top = area.y + area.height;
    const float freeHeight = area.height - blockHeight;
    // Text taller than the area makes freeHeight negative: centred text then spills over both
    // edges, bottom-aligned text over the top.
    float baseline = top - ascent - (row == 0 ? 0 : row == 1 ? freeHeight * 0.5f : freeHeight);

    for (std::size_t n = 0; n < lines.size(); ++n, baseline -= lineHeight) {
        const float w = width(lines[n]);
        _preferred.x = std::max(_preferred.x, w);
        float pen = area.x + (column == 0 ? 0 : column == 1 ? (area.width - w) * 0.5f : area.width - w);
        for (std::size_t k : lines[n].pieces) {
            const TextPiece& p = pieces[k];
            TextItem item;
            item.color = p.color;
            item.line = static_cast<int>(n);
            if (p.kind == TextPiece::Kind::Sprite) {
                const float w = spriteHeight * p.sprite->Aspect();
                item.sprite = p.sprite;
                item.rect = {pen, baseline + spriteBottom, w, spriteHeight};
                item.uv = p.sprite->GetUvRect();
                _items.push_back(item);
            } else if (!IsSpace(p)) {
                const Font::Glyph& g = font->GetGlyph(p.codepoint);
                item.codepoint = p.codepoint;
                item.rect = {pen + g.quad.x * scale, baseline + g.quad.y * scale, g.quad.width * scale,
                             g.quad.height * scale};
                item.uv = g.uv;
                // Glyphs without an area yield no item, yet the pen still advances.
                if (item.rect.width > 0 && item.rect.height > 0) _items.push_back(item);
            }
            pen += advance(p);
        }
    }
    _preferred.y = blockHeight;
}

void Text::Populate(UiMeshBuilder& builder) {
    const Font* font = GetFont();
    if (!font) return;
    const Color color = DrawColor();
    for (const TextItem& item : GetLayout()) {
        if (item.sprite) {
            // Icons keep their own colours; only the text's transparency applies to them.
            builder.AddQuad(item.sprite->GetTexture(), false, item.rect, item.uv, Color{1, 1, 1, color.a});
        } else {
            builder.AddQuad(&font->Atlas(), true, item.rect, item.uv, color * item.color);
        }
    }
}

} // namespace Platform
