/*
 * Reads a TrueType file and bakes it into one glyph atlas plus a table of glyph quads keyed by
 * code point. LoadFile hands the file's bytes to Bake, which scales the metrics, packs the glyphs,
 * flips the coverage into the atlas and fills the table that GetGlyph searches. LoadFile drops the
 * font when Bake fails, so its callers get a complete font or null.
 */
#include "platform/ui/Font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace Platform {

namespace {

// A run of consecutive code points starting at first; {32, 95} covers 32 to 126.
struct CodeRange {
    int first;
    int count;
};
// Latin text, the typographic punctuation people paste in, and the euro sign.
constexpr CodeRange kRanges[] = {{32, 95}, {160, 96}, {0x2013, 2}, {0x2018, 8}, {0x2026, 1}, {0x20AC, 1}};
constexpr int kAtlasSize = 1024;

} // namespace

std::shared_ptr<Font> Font::LoadFile(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "file not found";
        return nullptr;
    }
    std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto font = std::make_shared<Font>();
    font->_path = path;
    if (!font->Bake(ttf, error)) return nullptr;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // The static is set once, so a failed load is kept too and later calls return the same null.
    static std::shared_ptr<Font> font = LoadFile(DefaultPath());
    return font;
}

bool Font::Bake(const std::vector<unsigned char>& ttf, std::string* error) {
    stbtt_fontinfo info;
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        if (error) *error = "not a TrueType font";
        return false;
    }
    // This scale makes ascent minus descent equal _baseSize, so with 48 the two scaled metrics lie
    // 48 pixels apart.
    const float scale = stbtt_ScaleForPixelHeight(&info, _baseSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    _ascent = ascent * scale;
    _descent = descent * scale;
    _lineGap = gap * scale;

    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    // One pixel of padding keeps neighbouring glyphs from bleeding into each other when the atlas
    // is sampled with filtering.
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
        if (error) *error = "cannot pack glyphs";
        return false;
    }
    std::vector<std::vector<stbtt_packedchar>> packed;
    std::vector<stbtt_pack_range> ranges;
    packed.reserve(std::size(kRanges));
    for (const CodeRange& r : kRanges) {
        packed.emplace_back(static_cast<std::size_t>(r.count));
        stbtt_pack_range range{};
        range.font_size = _baseSize;
        range.first_unicode_codepoint_in_range = r.first;
        range.num_chars = r.count;
        // stb writes the glyph boxes through this pointer during stbtt_PackFontRanges, so the
        // inner vector must not be resized before then.
        range.chardata_for_range = packed.back().data();
        ranges.push_back(range);
    }
    const int ok = stbtt_PackFontRanges(&pack, ttf.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    if (!ok) {
        if (error) *error = "glyphs do not fit the atlas";
        return false;
    }

    _atlas.width = _atlas.height = kAtlasSize;
    _atlas.rgba.resize(coverage.size() * 4);
    for (int y = 0; y < kAtlasSize; ++y) {
        for (int x = 0; x < kAtlasSize; ++x) {
            const unsigned char c = coverage[static_cast<std::size_t>(y) * kAtlasSize + x];
            // Flip to bottom-to-top rows like every picture of ours.
            std::uint8_t* out =
                &_atlas.rgba[(static_cast<std::size_t>(kAtlasSize - 1 - y) * kAtlasSize + x) * 4];
            out[0] = out[1] = out[2] = out[3] = c;
        }
    }
    _atlas.version = 1;

    const float inv = 1.0f / kAtlasSize;
    for (std::size_t r = 0; r < std::size(kRanges); ++r) {
        for (int i = 0; i < kRanges[r].count; ++i) {
            const stbtt_packedchar& p = packed[r][static_cast<std::size_t>(i)];
            Glyph g;
            // stb measures y downward from the baseline; ours goes up.
            g.quad = {p.xoff, -p.yoff2, p.xoff2 - p.xoff, p.yoff2 - p.yoff};
            // The atlas is flipped, so v starts at the glyph's bottom edge: y0 = 0 and y1 = 32
            // give 1 - 32/1024 = 0.96875 with height 0.03125.
            g.uv = {p.x0 * inv, 1.0f - p.y1 * inv, (p.x1 - p.x0) * inv, (p.y1 - p.y0) * inv};
            g.advance = p.xadvance;
            _glyphs[static_cast<std::uint32_t>(kRanges[r].first + i)] = g;
        }
    }
    // '?' is code point 63, inside the first range, so this lookup finds a baked glyph and does
    // not insert an empty one.
    _missing = _glyphs['?'];
    return true;
}

const Font::Glyph& Font::GetGlyph(std::uint32_t codepoint) const {
    auto it = _glyphs.find(codepoint);
    return it != _glyphs.end() ? it->second : _missing;
}

} // namespace Platform
