/*
 * Execute(true) starts a routine that waits out the delay, notes the time and sets canPulse; from
 * then on Update writes the scale each frame from a sine of the time elapsed. Execute(false)
 * clears canPulse and puts the original scale back.
 */
#include "easing/PulseScale.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <cmath>

namespace Tovel::EasingUtils {

namespace {
constexpr float Pi = 3.1415927f;
}

void PulseScale::Awake() {
    awakeScale = GetTransform().GetLocalScale();
}

void PulseScale::Execute(bool straight) {
    if (!straight) {
        canPulse = false;
        GetTransform().SetLocalScale(awakeScale);
        return;
    }
    if (GetGameObject().IsActiveInHierarchy()) StartRoutine(DelayedStart());
}

Platform::Routine PulseScale::DelayedStart() {
    co_await Platform::Wait::RealSeconds(startDelay);
    // Counting from the end of the delay starts the sine at 0, so the pulse leaves awakeScale
    // without a jump.
    startTime = Platform::Time::RealtimeSinceStartup();
    canPulse = true;
}

void PulseScale::Update() {
    if (!canPulse) return;
    // Subtracted as doubles and narrowed afterwards, so a long uptime does not cost the small
    // difference its precision.
    const float elapsed = static_cast<float>(Platform::Time::RealtimeSinceStartup() - startTime);
    // The phase runs at frequency / pi radians per second: one swing every 2 pi^2 / frequency s.
    const float swing = amplitude * std::sin(elapsed * frequency / Pi);
    // The swing is added, not multiplied: with amplitude 0.05 an axis at 1 moves between 0.95 and
    // 1.05, and one at 2 between 1.95 and 2.05.
    GetTransform().SetLocalScale(awakeScale + Platform::Vector3(1, 1, 1) * swing);
}

void PulseScale::Describe(Platform::Fields<PulseScale>& f) {
    f.Inherit<Executable>("Executable");
    f.Add("amplitude", &PulseScale::amplitude);
    f.Add("frequency", &PulseScale::frequency);
    f.Add("startDelay", &PulseScale::startDelay);
}

} // namespace Tovel::EasingUtils
