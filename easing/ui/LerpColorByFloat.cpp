/*
 * Awake caches the graphic of the same object, and each AlphaChanged recolours it from the two end
 * colours. Without a graphic the call does nothing.
 */
#include "easing/ui/LerpColorByFloat.h"

#include "easing/Clamp.h"
#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void LerpColorByFloat::Awake() {
    _graphic = GetComponent<Platform::Graphic>();
}

void LerpColorByFloat::AlphaChanged(float alpha) {
    if (!_graphic) return;
    const float t = Clamp(alpha, 0, 1);
    // Channels blend separately, alpha included: from 0.2 to 0.6 at t 0.25 gives 0.3.
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    _graphic->SetColor({mix(startColor.r, endColor.r), mix(startColor.g, endColor.g),
                        mix(startColor.b, endColor.b), mix(startColor.a, endColor.a)});
}

void LerpColorByFloat::Describe(Platform::Fields<LerpColorByFloat>& f) {
    f.Add("startColor", &LerpColorByFloat::startColor);
    f.Add("endColor", &LerpColorByFloat::endColor);
    f.Method("AlphaChanged", &LerpColorByFloat::AlphaChanged);
}

} // namespace Tovel::EasingUtils
