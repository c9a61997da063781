#pragma once

#include "easing/EasingExecutable.h"
#include "platform/core/WiredEvent.h"

#include <vector>

namespace Tovel::EasingUtils {

// Turns the end of any run of an easing on this object into a designer-wired event.
class EasingFinishedDispatcher : public Platform::Component {
public:
    Platform::WiredEvent<EasingExecutable*> onEasingFinished;

    void Awake() override;
    void OnDestroy() override;
    void Invoke(EasingExecutable* executable);

    static void Describe(Platform::Fields<EasingFinishedDispatcher>& f);

protected:
    std::vector<Platform::Ref<EasingExecutable>> executables;
};

} // namespace Tovel::EasingUtils
