#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Image.h"
#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

// A TrueType font baked once into a glyph atlas at BaseSize pixels; texts scale the glyphs to
// their own size. The atlas holds coverage in every channel and is drawn as an alpha texture.
class Font : public Asset {
public:
    struct Glyph {
        Rect quad; // at BaseSize, relative to the pen on the baseline, y up
        Rect uv;   // in the atlas
        float advance = 0;
    };

    // Loads and bakes a .ttf file; null (with the reason in error) when it cannot be read.
    static std::shared_ptr<Font> LoadFile(const std::string& path, std::string* error = nullptr);
    // DejaVu Sans from the system fonts, loaded on first use; null when it is not installed.
    static std::shared_ptr<Font> Default();
    static const char* DefaultPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

    float BaseSize() const { return _baseSize; }
    // Metrics at BaseSize: ascent above the baseline, descent below it (negative), extra line gap.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    float LineGap() const { return _lineGap; }
    // The glyph of a code point, or of '?' when the font lacks it.
    const Glyph& GetGlyph(std::uint32_t codepoint) const;
    bool HasGlyph(std::uint32_t codepoint) const { return _glyphs.count(codepoint) != 0; }
    const Image& Atlas() const { return _atlas; }
    const std::string& Path() const { return _path; }

private:
    bool Bake(const std::vector<unsigned char>& ttf, std::string* error);

    std::string _path;
    float _baseSize = 48;
    float _ascent = 0, _descent = 0, _lineGap = 0;
    std::unordered_map<std::uint32_t, Glyph> _glyphs;
    Glyph _missing;
    Image _atlas;
};

} // namespace Platform
