/*
 * Builds the z angle from two parts: Update follows a cosine target every frame, and
 * amplitudeAlpha weights the result. Execute restarts the cosine's clock and sets the weight,
 * either at once or through the Fade routine. Update keeps running between shakes, when a weight
 * of 0 holds z at startRotation.
 */
#include "easing/ShakeRotationZ.h"

#include "easing/Clamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <cmath>

namespace Tovel::EasingUtils {

namespace {
constexpr float Pi = 3.1415927f;

float LevelTime() {
    return static_cast<float>(Platform::Time::TimeSinceLevelLoad());
}
} // namespace

void ShakeRotationZ::Reset() {
    Executable::Reset();
    // Until this runs or the fields are set otherwise they are 0, and a lerpSpeed of 0 keeps
    // currentRotation from moving at all.
    lerpSpeed = 5;
    fadeInTime = 0.2f;
    fadeOutTime = 0.3f;
    amplitude = 15;
    frequency = 15;
}

void ShakeRotationZ::Awake() {
    startRotation = GetTransform().GetLocalEulerAngles().z;
}

void ShakeRotationZ::Update() {
    // A full swing takes 2 pi^2 / frequency seconds, about 1.3 s at a frequency of 15.
    targetRotation = amplitude * std::cos((LevelTime() - startTime) * frequency / Pi);
    // The clamp keeps a long frame from stepping past the target: at lerpSpeed 5, a frame of 0.3 s
    // gives 1.5, cut to 1.
    const float step = Clamp(lerpSpeed * Platform::Time::DeltaTime(), 0, 1);
    currentRotation += (targetRotation - currentRotation) * step;
    // Read back each frame so that x and y keep whatever they were given elsewhere.
    const Platform::Vector3 euler = GetTransform().GetLocalEulerAngles();
    GetTransform().SetLocalEulerAngles({euler.x, euler.y, startRotation + currentRotation * amplitudeAlpha});
}

void ShakeRotationZ::OnDisable() {
    GetTransform().SetLocalEulerAngles({0, 0, startRotation});
}

void ShakeRotationZ::Execute(bool) {
    if (fadeOutTime <= 0) {
        startTime = LevelTime();
        amplitudeAlpha = 1; // until disabled
        return;
    }
    // Drops a fade still in progress, so that two of them do not both write amplitudeAlpha.
    StopAllRoutines();
    StartRoutine(Fade());
}

Platform::Routine ShakeRotationZ::Fade() {
    amplitudeAlpha = 0;
    startTime = LevelTime();
    float t = 0;
    co_await Platform::Wait::NextFrame();
    t += Platform::Time::DeltaTime() / fadeInTime;
    while (t <= 1) {
        amplitudeAlpha = t;
        co_await Platform::Wait::NextFrame();
        t += Platform::Time::DeltaTime() / fadeInTime;
    }
    // The loop ends once t has passed 1 without writing that value, so the exact peak is set here,
    // as the exact 0 is at the end.
    amplitudeAlpha = 1;
    t = 0;
    co_await Platform::Wait::NextFrame();
    t += Platform::Time::DeltaTime() / fadeOutTime;
    while (t <= 1) {
        amplitudeAlpha = 1 - t;
        co_await Platform::Wait::NextFrame();
        t += Platform::Time::DeltaTime() / fadeOutTime;
    }
    amplitudeAlpha = 0;
}

void ShakeRotationZ::Describe(Platform::Fields<ShakeRotationZ>& f) {
    f.Inherit<Executable>("Executable");
    f.Add("fadeInTime", &ShakeRotationZ::fadeInTime);
    f.Add("fadeOutTime", &ShakeRotationZ::fadeOutTime);
    f.Add("amplitude", &ShakeRotationZ::amplitude);
    f.Add("frequency", &ShakeRotationZ::frequency);
    f.Add("lerpSpeed", &ShakeRotationZ::lerpSpeed);
}

} // namespace Tovel::EasingUtils
