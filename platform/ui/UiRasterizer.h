#pragma once

#include "platform/core/Image.h"
#include "platform/core/UiDrawList.h"

namespace Platform {

// Paints a UI draw list into a picture on the CPU, blending over what is there: for headless
// screenshots and for checking UI pixels without a graphics context. Pixel centres are sampled
// (pixel x, y covers x..x+1, y..y+1 in screen units); textures are sampled at the nearest texel.
void RasterizeUiDrawList(const UiDrawList& list, Image& target);

// Fills a picture of this size with one colour.
Image MakeImage(int width, int height, Color fill);

// The colour of one pixel, channels 0..255.
struct Pixel {
    std::uint8_t r, g, b, a;
};
Pixel GetPixel(const Image& image, int x, int y);

} // namespace Platform
