/*
 * Finds the graphic once in Awake, then replaces its alpha with each float received, unclamped.
 */
#include "easing/ui/FloatToGraphicAlpha.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void FloatToGraphicAlpha::Awake() {
    _graphic = GetComponent<Platform::Graphic>();
}

void FloatToGraphicAlpha::FloatChanged(float value) {
    if (!_graphic) return;
    // Read afresh on each call, so a tint set elsewhere in the meantime survives.
    _color = _graphic->GetColor();
    _color.a = value;
    _graphic->SetColor(_color);
}

void FloatToGraphicAlpha::Describe(Platform::Fields<FloatToGraphicAlpha>& f) {
    f.Method("FloatChanged", &FloatToGraphicAlpha::FloatChanged);
}

} // namespace Tovel::EasingUtils
