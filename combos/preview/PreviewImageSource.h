#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiImage.h"

#include <memory>

namespace Brakka {

// Shows what the preview stage's camera draws into its texture in the UI image on this object.
class PreviewImageSource : public Platform::Component {
public:
    void Awake() override {
        auto* image = GetGameObject().GetComponent<Platform::UiImage>();
        if (!image || !_texture) return;
        std::shared_ptr<Platform::Image> picture(_texture, &_texture->GetImage());
        image->SetSprite(std::make_shared<Platform::Sprite>("PreviewStage", std::move(picture)));
    }
    static void Describe(Platform::Fields<PreviewImageSource>& f) {
        f.Add("_texture", &PreviewImageSource::_texture);
    }
    std::shared_ptr<Platform::RenderTexture> _texture;
};

} // namespace Brakka
