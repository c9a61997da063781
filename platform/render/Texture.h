#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Image.h"

#include <memory>
#include <string>

namespace Platform {

// A picture from content (content/textures/<name>.png) for materials to draw with.
class Texture : public Asset {
public:
    const Image& GetImage() const { return _image; }
    Image& GetImage() { return _image; }

    // Decodes a PNG file; throws a ContentError naming the file when it cannot.
    static std::shared_ptr<Texture> LoadFile(const std::string& path, const std::string& displayName);
    // The loader the resource store uses.
    static std::shared_ptr<Texture> LoadNamed(const std::string& name);

private:
    Image _image;
};

} // namespace Platform
