/*
 * Holds one set of fog and ambient light values for the whole program, which the static getters
 * and setters read and write directly. Setters store what they are given without checking ranges
 * or comparing values, so a caller that needs the fog end beyond its start must see to that
 * itself.
 */
#include "platform/render/RenderSettings.h"

namespace Platform {

namespace {
// These initialisers are the defaults both at first use and after Reset, so a default is changed
// here alone.
struct SettingsState {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0;
    float fogEnd = 300;
    Color ambient{0.21f, 0.23f, 0.26f, 1};
};
// Built on the first call, so it is ready even for code that runs during static initialisation.
SettingsState& State() {
    static SettingsState state;
    return state;
}
} // namespace

bool RenderSettings::GetFog() {
    return State().fog;
}
void RenderSettings::SetFog(bool enabled) {
    State().fog = enabled;
}
Color RenderSettings::GetFogColor() {
    return State().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    State().fogColor = color;
}
FogMode RenderSettings::GetFogMode() {
    return State().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    State().fogMode = mode;
}
float RenderSettings::GetFogDensity() {
    return State().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    State().fogDensity = density;
}
float RenderSettings::GetFogStartDistance() {
    return State().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    State().fogStart = distance;
}
float RenderSettings::GetFogEndDistance() {
    return State().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    State().fogEnd = distance;
}
Color RenderSettings::GetAmbientLight() {
    return State().ambient;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    State().ambient = color;
}
void RenderSettings::Reset() {
    State() = SettingsState{};
}

} // namespace Platform
