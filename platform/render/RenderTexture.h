#pragma once

#include "platform/core/Image.h"
#include "platform/core/Object.h"

namespace Platform {

// A picture a camera draws into. Its Image can be handed to the UI like any other picture: the
// renderer fills in the GPU texture id, so the pixels never come back to the CPU. Without a GPU
// (headless) the image stays empty.
class RenderTexture : public Object {
public:
    RenderTexture(int width, int height) {
        _image.width = width;
        _image.height = height;
    }
    int GetWidth() const { return _image.width; }
    int GetHeight() const { return _image.height; }
    // The picture to show in a UI image.
    const Image& GetImage() const { return _image; }
    Image& GetImage() { return _image; }

private:
    Image _image;
};

} // namespace Platform
