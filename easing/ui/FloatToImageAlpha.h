#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiImage.h"

namespace Tovel::EasingUtils {

// Sets the alpha of the image on its object, keeping its red, green and blue.
class FloatToImageAlpha : public Platform::Component {
public:
    void Awake() override;
    void FloatChanged(float value);

    static void Describe(Platform::Fields<FloatToImageAlpha>& f);

protected:
    Platform::Ref<Platform::UiImage> image;
    Platform::Color color;
};

} // namespace Tovel::EasingUtils
