/*
 * Shake sends the local position from defaultPos to one random offset after another, while FadeOut
 * lowers the length of those offsets. The two routines share currentAmplitude, which Execute sets
 * before starting them. OnDisable stops both and restores it.
 */
#include "easing/ShakeTransformXY.h"

#include "easing/Clamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <glm/geometric.hpp>

namespace Tovel::EasingUtils {

namespace {
// A random direction in the xy plane, drawn as a point inside the unit circle.
Platform::Vector3 RandomDirection() {
    // Points outside the circle are drawn again, because normalising points from the whole square
    // would favour the diagonals. About pi / 4 of the draws, or 79%, are accepted.
    for (;;) {
        const Platform::Vector2 p(Platform::Random::Range(-1.0f, 1.0f), Platform::Random::Range(-1.0f, 1.0f));
        const float lengthSquared = glm::dot(p, p);
        // The test against 0 protects the division by the length.
        if (lengthSquared > 0 && lengthSquared <= 1) {
            const Platform::Vector2 n = p / std::sqrt(lengthSquared);
            return {n.x, n.y, 0};
        }
    }
}
} // namespace

void ShakeTransformXY::Awake() {
    defaultPos = GetTransform().GetLocalPosition();
}

void ShakeTransformXY::Execute(bool) {
    currentAmplitude = amplitude;
    shakeRoutine = StartRoutine(Shake());
    // Starting the fade only for a positive duration also keeps FadeOut from dividing by zero.
    if (fadeDuration > 0) fadeRoutine = StartRoutine(FadeOut());
}

void ShakeTransformXY::OnDisable() {
    StopRoutine(shakeRoutine);
    StopRoutine(fadeRoutine);
    fadeRoutine = {};
    currentAmplitude = amplitude; // the position stays where the last frame put it
}

Platform::Routine ShakeTransformXY::Shake() {
    co_await Platform::Wait::NextFrame();
    while (IsActiveAndEnabled() && amplitude > 0) {
        // The amplitude is read once per jump, so a fade takes effect from the next offset on.
        const Platform::Vector3 offset = RandomDirection() * currentAmplitude;
        float a = 0;
        do {
            a += Platform::Time::DeltaTime() * frequency;
            // Each jump starts again from defaultPos, so offsets do not add up. At frequency 300
            // and 60 frames per second, a gains 5 per frame and is clamped to 1, so every frame
            // shows one full offset.
            GetTransform().SetLocalPosition(defaultPos + offset * Clamp(a, 0, 1));
            co_await Platform::Wait::NextFrame();
        } while (a <= 1);
    }
}

Platform::Routine ShakeTransformXY::FadeOut() {
    float t = 0;
    currentAmplitude = amplitude;
    while (t <= fadeDuration) {
        // With amplitude 0.2 and fadeDuration 2, t = 0.5 gives 0.15.
        currentAmplitude = amplitude + (0 - amplitude) * Clamp(t / fadeDuration, 0, 1);
        co_await Platform::Wait::NextFrame();
        t += Platform::Time::DeltaTime();
    }
    currentAmplitude = 0;
    fadeRoutine = {};
}

void ShakeTransformXY::Describe(Platform::Fields<ShakeTransformXY>& f) {
    f.Inherit<Executable>("Executable");
    f.Add("amplitude", &ShakeTransformXY::amplitude);
    f.Add("frequency", &ShakeTransformXY::frequency);
    f.Add("fadeDuration", &ShakeTransformXY::fadeDuration);
}

} // namespace Tovel::EasingUtils
