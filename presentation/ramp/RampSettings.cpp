/*
 * Copies a record of ramp values into global shader variables. The member overload hands its
 * fields to the static one, which does the writing and can also be called with loose values,
 * without a record.
 */
#include "presentation/ramp/RampSettings.h"

#include "platform/render/Shader.h"

namespace Tovel::RampShading {

using Platform::Shader;

void RampSettings::UpdateShaderSettings() const {
    UpdateShaderSettings(attenuationPower, lightMinimum, lightMaximum, shadowIntencity, shadowMapClip,
                         realtimeShadowClip, selfShadowColor);
}

// Five floats stand in a row here, so two swapped arguments still compile; keep the order the same
// as in the call above.
void RampSettings::UpdateShaderSettings(int attenuationPower, float lightMinimum, float lightMaximum,
                                        float shadowIntencity, float shadowMapClip, float realtimeShadowClip,
                                        const Platform::Color& selfShadowColor) {
    Shader::SetGlobalInt("_RampAttenPow", attenuationPower);
    Shader::SetGlobalColor("_RampSelfShadowColor", selfShadowColor);
    Shader::SetGlobalFloat("_RampLightMin", lightMinimum);
    Shader::SetGlobalFloat("_RampLightMax", lightMaximum);
    Shader::SetGlobalFloat("_RampShadowIntencity", shadowIntencity);
    // Half of the stored value goes out: the default 0.5 is written as 0.25, and 1 as 0.5. Change
    // the factor only together with the shaders.
    Shader::SetGlobalFloat("_RampShadowMapClip", shadowMapClip * 0.5f);
    Shader::SetGlobalFloat("_RampRealtimeShadowClip", realtimeShadowClip * 0.5f);
}

void RampSettings::Describe(Platform::Fields<RampSettings>& f) {
    f.Add("attenuationPower", &RampSettings::attenuationPower)
        .Add("lightMinimum", &RampSettings::lightMinimum)
        .Add("lightMaximum", &RampSettings::lightMaximum)
        .Add("shadowIntencity", &RampSettings::shadowIntencity)
        .Add("shadowMapClip", &RampSettings::shadowMapClip)
        .Add("realtimeShadowClip", &RampSettings::realtimeShadowClip)
        .Add("selfShadowColor", &RampSettings::selfShadowColor);
}

} // namespace Tovel::RampShading
