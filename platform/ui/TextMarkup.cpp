/*
 * Splits a string into characters, sprites and line breaks, each carrying the colour in force at
 * that point. ParseTextMarkup walks the bytes and, when rich text is on, offers a bracketed run to
 * a TagReader; a tag it accepts is consumed whole, otherwise the '<' is decoded as an ordinary
 * character. The TagReader appends to the same output vector and keeps a stack of colours, so
 * colour tags nest.
 */
#include "platform/ui/TextMarkup.h"

#include "platform/core/Log.h"
#include "platform/ui/SpriteAsset.h"

#include <charconv>
#include <optional>

namespace Platform {

namespace {

// Reads one UTF-8 sequence at i; malformed bytes come out as U+FFFD one byte at a time.
std::uint32_t NextCodepoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    // Number of continuation bytes promised by the lead byte; -1 for a stray continuation byte or
    // an impossible lead.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload: for C3 A9, C3 gives 3, and (3 << 6) | 0x29 is
    // U+00E9.
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Stepping over the lead alone lets the offending byte be read as its own character.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::string Unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "12a" fails.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseHexColor(const std::string& text) {
    const std::string hex = Unquote(text);
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // Six digits get full alpha, so #FF8000 becomes FF8000FF and both forms unpack alike.
    if (hex.size() == 7) value = (value << 8) | 0xFF;
    return Color{((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f,
                 ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f};
}

struct TagReader {
    const SpriteAsset* sprites;
    Color baseColor;
    std::vector<Color> colors;
    std::vector<TextPiece>& out;

    // Returns false when the tag is not one of ours, so that it is shown as text.
    bool Apply(const std::string& tag) {
        if (tag == "br") {
            out.push_back({TextPiece::Kind::LineBreak, 0, nullptr, Current()});
            return true;
        }
        if (tag == "/color") {
            // A closing tag without an open colour is swallowed.
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        if (tag.rfind("color=", 0) == 0) {
            const auto color = ParseHexColor(tag.substr(6));
            if (!color) return false;
            colors.push_back(*color);
            return true;
        }
        if (tag.rfind("sprite", 0) == 0) return ApplySprite(tag.substr(6));
        return false;
    }

    bool ApplySprite(const std::string& rest) {
        const Sprite* sprite = nullptr;
        std::string described;
        if (rest.rfind("=", 0) == 0 || rest.rfind(" index=", 0) == 0) {
            const std::string number = Unquote(rest.substr(rest.find('=') + 1));
            const auto index = ParseInt(number);
            // An unreadable index leaves the tag as text, whereas a readable one without a sprite
            // is consumed with a warning.
            if (!index) return false;
            sprite = sprites ? sprites->GetSprite(*index) : nullptr;
            described = "index " + number;
        } else if (rest.rfind(" name=", 0) == 0) {
            const std::string name = Unquote(rest.substr(6));
            sprite = sprites ? sprites->FindSprite(name) : nullptr;
            described = "name \"" + name + "\"";
        } else {
            return false;
        }
        if (!sprite) {
            Log::Warning("Text sprite with " + described +
                         (sprites ? " is not in the sprite asset" : ": no sprite asset set"));
            return true;
        }
        out.push_back({TextPiece::Kind::Sprite, 0, sprite, Current()});
        return true;
    }

    // Markup alpha is multiplied by the base alpha: 0.5 on 0.5 gives 0.25, so fading the base
    // fades coloured runs too.
    Color Current() const { return colors.empty() ? baseColor : colors.back() * Color{1, 1, 1, baseColor.a}; }
};

} // namespace

std::vector<TextPiece> ParseTextMarkup(const std::string& text, bool rich, const SpriteAsset* sprites,
                                       Color baseColor) {
    std::vector<TextPiece> out;
    TagReader tags{sprites, baseColor, {}, out};
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            // On refusal only the '<' is emitted and reading goes on just behind it, so a valid
            // tag that begins before the same '>' is still recognised.
            if (close != std::string::npos && tags.Apply(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        const std::uint32_t cp = NextCodepoint(text, i);
        // Dropping carriage returns makes CRLF one break.
        if (cp == '\r') continue;
        out.push_back({cp == '\n' ? TextPiece::Kind::LineBreak : TextPiece::Kind::Character, cp, nullptr,
                       tags.Current()});
    }
    return out;
}

} // namespace Platform
