#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <functional>

namespace Tovel::Routines {

// Runs a piece of code later, as a routine owned by a component: it never runs if the owner's
// object is deactivated or destroyed first.
class RoutineWrapperMethods {
public:
    // Calls action after delay seconds of game time (so slow motion and pause stretch it), and
    // always on a later frame than the call, even for a delay of 0.
    static Platform::RoutineHandle RunDelayed(Platform::Component& owner, float delay,
                                              std::function<void()> action);
    // Calls action in the first routine pass in which predicate holds (tested once per frame).
    static Platform::RoutineHandle WaitUntilAndRun(Platform::Component& owner,
                                                   std::function<bool()> predicate,
                                                   std::function<void()> action);

    static Platform::Routine RunDelayedRoutine(std::function<void()> action, float delay);
    // Waits once on the given wait, then calls action if it is set.
    static Platform::Routine CustomYieldRoutine(Platform::Wait wait, std::function<void()> action);
};

} // namespace Tovel::Routines
