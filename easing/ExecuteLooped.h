#pragma once

#include "easing/Executable.h"
#include "easing/OnEnableAction.h"
#include "platform/core/Routine.h"

namespace Tovel::EasingUtils {

// Once enabled, runs its executable straight once every loopTime seconds of scaled time, at the
// start or at the end of each period.
class ExecuteLooped : public OnEnableAction {
public:
    Platform::Ref<::Tovel::EasingUtils::Executable> executable;
    float loopTime = 0;
    bool executeInLoopStart = false;

    ::Tovel::EasingUtils::Executable* Executable() const { return executable.Get(); }
    void Executable(::Tovel::EasingUtils::Executable* value) { executable = value; }
    float LoopTime() const { return loopTime; }
    void LoopTime(float value) { loopTime = value; }
    bool ExecuteInLoopStart() const { return executeInLoopStart; }
    void ExecuteInLoopStart(bool value) { executeInLoopStart = value; }

    void ExecuteEnable() override;

    static void Describe(Platform::Fields<ExecuteLooped>& f);

private:
    Platform::Routine Loop();
};

} // namespace Tovel::EasingUtils
