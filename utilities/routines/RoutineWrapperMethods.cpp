/*
 * Wraps a callback in a coroutine that waits and then calls it. The two public starters hand the
 * coroutine to the owner and return its handle, while the routines below do the waiting.
 */
#include "utilities/routines/RoutineWrapperMethods.h"

#include "platform/core/Time.h"

namespace Tovel::Routines {

using Platform::Routine;
using Platform::Wait;

Platform::RoutineHandle RoutineWrapperMethods::RunDelayed(Platform::Component& owner, float delay,
                                                          std::function<void()> action) {
    return owner.StartRoutine(RunDelayedRoutine(std::move(action), delay));
}

Platform::RoutineHandle RoutineWrapperMethods::WaitUntilAndRun(Platform::Component& owner,
                                                               std::function<bool()> predicate,
                                                               std::function<void()> action) {
    return owner.StartRoutine(CustomYieldRoutine(Wait::Until(std::move(predicate)), std::move(action)));
}

// The parameters are taken by value so that they live in the coroutine's own frame; a reference to
// the caller's function could dangle once RunDelayed has returned.
Routine RoutineWrapperMethods::RunDelayedRoutine(std::function<void()> action, float delay) {
    const long startFrame = Platform::Time::FrameCount();
    co_await Wait::Seconds(delay);
    // A routine started during the per-frame updates is resumed in the same frame's routine pass;
    // a delay of 0 must still mean "not now".
    if (Platform::Time::FrameCount() == startFrame) co_await Wait::NextFrame();
    if (action) action();
}

Routine RoutineWrapperMethods::CustomYieldRoutine(Wait wait, std::function<void()> action) {
    co_await wait;
    // Calling an empty std::function throws, so without an action the routine just ends.
    if (action) action();
}

} // namespace Tovel::Routines
