#pragma once

#include "platform/core/MathTypes.h"

namespace Platform {

// How fog thickens with distance from the camera.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's lighting settings: fog and the ambient light. Each value is set on its own, so a
// linear fog leaves the density alone and an exponential one leaves start and end alone.
class RenderSettings {
public:
    static bool GetFog();
    static void SetFog(bool enabled);
    static Color GetFogColor();
    static void SetFogColor(const Color& color);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static float GetFogDensity();
    static void SetFogDensity(float density);
    static float GetFogStartDistance();
    static void SetFogStartDistance(float distance);
    static float GetFogEndDistance();
    static void SetFogEndDistance(float distance);
    static Color GetAmbientLight();
    static void SetAmbientLight(const Color& color);

    // Back to the defaults (fog off, grey fog, exponential squared, density 0.01, 0 to 300 m).
    static void Reset();
};

} // namespace Platform
