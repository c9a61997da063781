#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "platform/core/Image.h"

namespace Platform {

// A picture a camera draws into. Its Image can be handed to the UI like any other picture: the
// renderer fills in the GPU texture id, so the pixels never come back to the CPU. Without a GPU
// (headless) the image stays empty. In content: {"type": "RenderTexture", "_width", "_height"}.
class RenderTexture : public Asset {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : _width(width), _height(height) {}
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    // The picture to show in a UI image.
    Image& GetImage() {
        _image.width = _width;
        _image.height = _height;
        return _image;
    }

    static void Describe(Fields<RenderTexture>& f) {
        f.Add("_width", &RenderTexture::_width).Add("_height", &RenderTexture::_height);
    }

private:
    int _width = 256;
    int _height = 256;
    Image _image;
};

} // namespace Platform
