#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Image.h"
#include "platform/ui/UiTypes.h"

#include <memory>
#include <string>

namespace Platform {

// A named piece of a picture: the picture and the pixel rectangle (bottom-left origin) it covers.
class Sprite : public Asset {
public:
    Sprite() = default;
    // A zero-sized rect means the whole picture.
    Sprite(std::string name, std::shared_ptr<Image> texture, Rect rect = {});

    const Image* GetTexture() const { return _texture.get(); }
    const std::shared_ptr<Image>& GetTexturePtr() const { return _texture; }
    Rect GetRect() const;
    // The rect in texture coordinates (0..1, bottom-left origin).
    Rect GetUvRect() const;
    float Aspect() const;

    void SetTexture(std::shared_ptr<Image> texture) { _texture = std::move(texture); }
    void SetRect(Rect rect) { _rect = rect; }

protected:
    std::shared_ptr<Image> _texture;
    Rect _rect;
};

} // namespace Platform
