#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/render/RenderSettings.h"

namespace Brakka {

// A level scene's fog, applied to the scene when the level starts.
class LevelLightingSettings : public Platform::Component {
public:
    bool UseFog() const { return _useFog; }
    Platform::Color FogColor() const { return _fogColor; }
    Platform::FogMode FogMode() const { return _fogMode; }
    float FogDencity() const { return _fogDencity; }
    float FogStart() const { return _fogStart; }
    float FogEnd() const { return _fogEnd; }

    // Switch, colour and mode; then only the values the mode uses: start and end for linear fog,
    // the density otherwise. The values are set even when the fog is off.
    void ApplyToScene();

    void Start() override { ApplyToScene(); }
    static void Describe(Platform::Fields<LevelLightingSettings>& f);

private:
    bool _useFog = false;
    Platform::Color _fogColor{0.5f, 0.5f, 0.5f, 1};
    Platform::FogMode _fogMode = Platform::FogMode::ExponentialSquared;
    float _fogDencity = 0.01f;
    float _fogStart = 0;
    float _fogEnd = 300;
};

} // namespace Brakka
