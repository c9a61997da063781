/*
 * Copies a level's stored fog values into the static RenderSettings and exposes the same six
 * fields by name.
 */
#include "presentation/LevelLightingSettings.h"

namespace Brakka {

using Platform::RenderSettings;

// Values of the mode not in use are left untouched here: a linear level writes no density, so a
// later switch of mode needs another call to bring it in.
void LevelLightingSettings::ApplyToScene() {
    RenderSettings::SetFog(_useFog);
    RenderSettings::SetFogColor(_fogColor);
    RenderSettings::SetFogMode(_fogMode);
    if (_fogMode != Platform::FogMode::Linear) {
        RenderSettings::SetFogDensity(_fogDencity);
    } else {
        RenderSettings::SetFogStartDistance(_fogStart);
        RenderSettings::SetFogEndDistance(_fogEnd);
    }
}

void LevelLightingSettings::Describe(Platform::Fields<LevelLightingSettings>& f) {
    f.Add("_useFog", &LevelLightingSettings::_useFog)
        .Add("_fogColor", &LevelLightingSettings::_fogColor)
        .Add("_fogMode", &LevelLightingSettings::_fogMode)
        .Add("_fogDencity", &LevelLightingSettings::_fogDencity)
        .Add("_fogStart", &LevelLightingSettings::_fogStart)
        .Add("_fogEnd", &LevelLightingSettings::_fogEnd);
}

} // namespace Brakka
