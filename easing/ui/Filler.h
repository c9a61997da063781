#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/UiImage.h"

namespace Tovel::EasingUtils {

// Sets the fill amount of a designer-chosen image.
class Filler : public Platform::Component {
public:
    Platform::Ref<Platform::UiImage> _fillImage;

    void Fill(float amount);

    static void Describe(Platform::Fields<Filler>& f);
};

} // namespace Tovel::EasingUtils
