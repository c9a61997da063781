/*
 * Draws indexed triangles into an RGBA byte picture in software. RasterizeUiDrawList walks the
 * commands in order and passes each index triple to Triangle, which tests pixel centres,
 * interpolates uv and colour, multiplies by the texel from Sample and hands the result to Blend.
 * Every blend reads what earlier triangles left in the target, so command order decides what ends
 * up in front. MakeImage and GetPixel prepare such a picture and read it back.
 */
#include "platform/ui/UiRasterizer.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

std::uint8_t ToByte(float v) {
    // Clamping first makes bright or negative values saturate instead of wrapping around in the
    // byte; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(Math::Clamp01(v) * 255.0f));
}

Color Sample(const Image* texture, bool alphaTexture, Vector2 uv) {
    // Without usable pixels the texel is white, so the multiplication in Triangle leaves the plain
    // vertex colour.
    if (!texture || texture->width <= 0 || texture->rgba.empty()) return {1, 1, 1, 1};
    // A uv of exactly 1 would give the column just past the end, so it is clamped to the last one:
    // with width 64, 1.0 gives 64 and then 63. Coordinates outside 0..1 stretch the border texel
    // and do not repeat.
    const int x = std::clamp(static_cast<int>(std::floor(uv.x * texture->width)), 0, texture->width - 1);
    const int y = std::clamp(static_cast<int>(std::floor(uv.y * texture->height)), 0, texture->height - 1);
    const std::uint8_t* p = &texture->rgba[(static_cast<std::size_t>(y) * texture->width + x) * 4];
    // An alpha texture still takes four bytes per pixel; only the first is read, as coverage, and
    // the colour comes from the vertices.
    if (alphaTexture) return {1, 1, 1, p[0] / 255.0f};
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Twice the signed area of triangle a, b, p: the sign tells on which side of the line a-b the
// point lies, and zero means on the line.
float Edge(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

void Blend(Image& target, int x, int y, Color c) {
    std::uint8_t* p = &target.rgba[(static_cast<std::size_t>(y) * target.width + x) * 4];
    const float a = Math::Clamp01(c.a);
    p[0] = ToByte(c.r * a + p[0] / 255.0f * (1 - a));
    p[1] = ToByte(c.g * a + p[1] / 255.0f * (1 - a));
    p[2] = ToByte(c.b * a + p[2] / 255.0f * (1 - a));
    p[3] = ToByte(a + p[3] / 255.0f * (1 - a));
}

void Triangle(Image& target, const UiVertex& v0, const UiVertex& v1, const UiVertex& v2,
              const UiDrawCommand& cmd) {
    const float area = Edge(v0.position, v1.position, v2.position);
    // A triangle with almost no area covers nothing, and the weights below divide by this value.
    if (std::abs(area) < 1e-8f) return;
    // The loop box is cut to the picture, so shapes partly outside never write beyond the buffer.
    // Rounding up may add a column or row with no covered centres, which the weight test rejects.
    const int minX =
        std::max(0, static_cast<int>(std::floor(std::min({v0.position.x, v1.position.x, v2.position.x}))));
    const int maxX =
        std::min(target.width - 1,
                 static_cast<int>(std::ceil(std::max({v0.position.x, v1.position.x, v2.position.x}))));
    const int minY =
        std::max(0, static_cast<int>(std::floor(std::min({v0.position.y, v1.position.y, v2.position.y}))));
    const int maxY =
        std::min(target.height - 1,
                 static_cast<int>(std::ceil(std::max({v0.position.y, v1.position.y, v2.position.y}))));
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const Vector2 p(x + 0.5f, y + 0.5f);
            // Dividing by the signed area makes inside weights positive for either winding, and
            // they sum to 1. For (0,0), (10,0), (0,10) the area value is 100, and the point (2.5,
            // 2.5) gets 50, 25 and 25, so the weights are 0.5, 0.25 and 0.25.
            const float w0 = Edge(v1.position, v2.position, p) / area;
            const float w1 = Edge(v2.position, v0.position, p) / area;
            const float w2 = Edge(v0.position, v1.position, p) / area;
            // A centre exactly on an edge shared by two triangles is painted by both; that only
            // shows with translucent colours, which the checks here do not rely on.
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const Vector2 uv = v0.uv * w0 + v1.uv * w1 + v2.uv * w2;
            const Color vertex{v0.color.r * w0 + v1.color.r * w1 + v2.color.r * w2,
                               v0.color.g * w0 + v1.color.g * w1 + v2.color.g * w2,
                               v0.color.b * w0 + v1.color.b * w1 + v2.color.b * w2,
                               v0.color.a * w0 + v1.color.a * w1 + v2.color.a * w2};
            const Color texel = Sample(cmd.texture, cmd.alphaTexture, uv);
            Blend(target, x, y,
                  {vertex.r * texel.r, vertex.g * texel.g, vertex.b * texel.b, vertex.a * texel.a});
        }
    }
}

} // namespace

void RasterizeUiDrawList(const UiDrawList& list, Image& target) {
    if (target.width <= 0 || target.height <= 0) return;
    // The caller sets width and height; a buffer that already has the right size keeps its pixels,
    // and added bytes start at zero.
    target.rgba.resize(static_cast<std::size_t>(target.width) * target.height * 4);
    for (const UiDrawCommand& cmd : list.commands) {
        // A range that runs past the index list is cut short, and the loop condition skips an
        // incomplete last triple.
        const std::size_t end = std::min<std::size_t>(cmd.firstIndex + cmd.indexCount, list.indices.size());
        for (std::size_t i = cmd.firstIndex; i + 3 <= end; i += 3) {
            Triangle(target, list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]],
                     list.vertices[list.indices[i + 2]], cmd);
        }
    }
    // Counts each call that gets past the size check, even if no command painted anything.
    ++target.version;
}

Image MakeImage(int width, int height, Color fill) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = ToByte(fill.r);
        image.rgba[i + 1] = ToByte(fill.g);
        image.rgba[i + 2] = ToByte(fill.b);
        image.rgba[i + 3] = ToByte(fill.a);
    }
    image.version = 1;
    return image;
}

Pixel GetPixel(const Image& image, int x, int y) {
    // Rows are stored one after another without padding; x and y must lie inside the picture.
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

} // namespace Platform
