#pragma once

#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"

namespace Tovel::RampShading {

// The values the ramp (toon) shaders read from global shader variables: how sharply light
// falls off, the darkest and brightest light levels, self-shadow strength and colour, and the
// two shadow clip thresholds.
struct RampSettings {
    int attenuationPower = 2;
    float lightMinimum = 0.1f;
    float lightMaximum = 1;
    float shadowIntencity = 0.75f;
    float shadowMapClip = 0.5f;
    float realtimeShadowClip = 0;
    Platform::Color selfShadowColor{0, 0, 0.05660379f, 1};

    int AttenuationPower() const { return attenuationPower; }
    float LightMinimum() const { return lightMinimum; }
    float LightMaximum() const { return lightMaximum; }
    float ShadowIntencity() const { return shadowIntencity; }
    float ShadowMapClip() const { return shadowMapClip; }
    float RealtimeShadowClip() const { return realtimeShadowClip; }
    Platform::Color SelfShadowColor() const { return selfShadowColor; }

    // Writes the seven global shader variables from this record.
    void UpdateShaderSettings() const;
    // Writes them from these values; the clips go out halved, as the shaders expect.
    static void UpdateShaderSettings(int attenuationPower, float lightMinimum, float lightMaximum,
                                     float shadowIntencity, float shadowMapClip, float realtimeShadowClip,
                                     const Platform::Color& selfShadowColor);

    static void Describe(Platform::Fields<RampSettings>& f);
};

} // namespace Tovel::RampShading
