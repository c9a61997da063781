#pragma once

#include "easing/Executable.h"
#include "platform/core/Routine.h"

namespace Tovel::EasingUtils {

// Rocks the object about its local z axis. Execute fades a shake in and out, or, without a fade-out
// time, shakes at full strength until the component is disabled.
class ShakeRotationZ : public Executable {
public:
    float fadeInTime = 0;
    float fadeOutTime = 0;
    float amplitude = 0; // degrees
    float frequency = 0;
    float lerpSpeed = 0;

    float FadeTime() const { return fadeOutTime; }
    void FadeTime(float value) { fadeOutTime = value; }
    float Amplitude() const { return amplitude; }
    void Amplitude(float value) { amplitude = value; }
    float Frequency() const { return frequency; }
    void Frequency(float value) { frequency = value; }
    float LerpSpeed() const { return lerpSpeed; }
    void LerpSpeed(float value) { lerpSpeed = value; }

    void Reset() override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Execute(bool straight) override;

    static void Describe(Platform::Fields<ShakeRotationZ>& f);

protected:
    float amplitudeAlpha = 0;
    float targetRotation = 0;
    float startTime = 0;
    float currentRotation = 0;
    float startRotation = 0;

private:
    Platform::Routine Fade();
};

} // namespace Tovel::EasingUtils
