#pragma once

#include "easing/Executable.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Routine.h"

namespace Tovel::EasingUtils {

// Jitters the local position in x and y around where the object was created, dying out over
// fadeDuration seconds when that is positive, else until the component is disabled.
class ShakeTransformXY : public Executable {
public:
    float amplitude = 0.2f;
    float frequency = 300; // jumps per second, each to a new random offset
    float fadeDuration = -1;

    void Awake() override;
    void OnDisable() override;
    void Execute(bool straight) override;

    static void Describe(Platform::Fields<ShakeTransformXY>& f);

protected:
    Platform::Vector3 defaultPos{0, 0, 0};
    Platform::RoutineHandle shakeRoutine;
    Platform::RoutineHandle fadeRoutine;
    float currentAmplitude = 0;

private:
    Platform::Routine Shake();
    Platform::Routine FadeOut();
};

} // namespace Tovel::EasingUtils
