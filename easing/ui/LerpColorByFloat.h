#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Graphic.h"

namespace Tovel::EasingUtils {

// Blends the colour of the graphic on its object between two colours.
class LerpColorByFloat : public Platform::Component {
public:
    Platform::Color startColor{1, 1, 1, 1};
    Platform::Color endColor{1, 1, 1, 1};

    void Awake() override;
    void AlphaChanged(float alpha);

    static void Describe(Platform::Fields<LerpColorByFloat>& f);

private:
    Platform::Ref<Platform::Graphic> _graphic;
};

} // namespace Tovel::EasingUtils
