/*
 * Repeats one executable from a routine that ExecuteEnable starts and that ends at the first
 * period boundary where the component is not active and enabled.
 */
#include "easing/ExecuteLooped.h"

#include "platform/core/Time.h"

namespace Tovel::EasingUtils {

void ExecuteLooped::ExecuteEnable() {
    StartRoutine(Loop());
}

Platform::Routine ExecuteLooped::Loop() {
    // A disabled component keeps its routines, so each period asks whether it should go on.
    while (IsActiveAndEnabled()) {
        if (executeInLoopStart && executable) executable->Execute(true);
        float t = 0;
        do {
            co_await Platform::Wait::NextFrame();
            // Adds the frame's share of the period. With loopTime 2 and frames of 0.5 s, t goes
            // 0.25, 0.5, 0.75, 1, 1.25, so the period ends on the fifth frame and the excess is
            // dropped.
            t += Platform::Time::DeltaTime() / loopTime;
        } while (t <= 1);
        if (!executeInLoopStart && executable) executable->Execute(true);
    }
}

void ExecuteLooped::Describe(Platform::Fields<ExecuteLooped>& f) {
    f.Inherit<OnEnableAction>("OnEnableAction");
    f.Add("executable", &ExecuteLooped::executable);
    f.Add("loopTime", &ExecuteLooped::loopTime);
    f.Add("executeInLoopStart", &ExecuteLooped::executeInLoopStart);
}

} // namespace Tovel::EasingUtils
