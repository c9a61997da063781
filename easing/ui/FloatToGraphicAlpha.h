#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Graphic.h"

namespace Tovel::EasingUtils {

// The same for any graphic on its object (an image or a text).
class FloatToGraphicAlpha : public Platform::Component {
public:
    void Awake() override;
    void FloatChanged(float value);

    static void Describe(Platform::Fields<FloatToGraphicAlpha>& f);

protected:
    Platform::Ref<Platform::Graphic> _graphic;
    Platform::Color _color;
};

} // namespace Tovel::EasingUtils
