#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace Platform {

namespace {
// Frame times are floats summed into doubles: without slack a 1 s wait at 60 fps could slip a frame.
constexpr double kClockEpsilon = 1e-5;
} // namespace

bool RoutineHandle::IsDone() const {
    auto record = _record.lock();
    return !record || record->done;
}

// A predicate that owns what it captures goes into a named Wait before the co_await: GCC 12
// destroys such a closure twice when it is built inside the co_await expression itself.
Wait Wait::Until(std::function<bool()> predicate) {
    Wait wait(Kind::Until);
    wait._predicate = std::move(predicate);
    return wait;
}

Wait Wait::While(std::function<bool()> predicate) {
    return Until([p = std::move(predicate)] { return !p(); });
}

Wait Wait::Seconds(float seconds) {
    Wait wait(Kind::Seconds);
    wait._seconds = seconds;
    return wait;
}

Wait Wait::RealSeconds(float seconds) {
    Wait wait(Kind::RealSeconds);
    wait._seconds = seconds;
    return wait;
}

Wait Wait::For(RoutineHandle routine) {
    Wait wait(Kind::Routine);
    wait._routine = std::move(routine);
    return wait;
}

void Routine::promise_type::Suspend(const Wait& wait) {
    Suspend(Wait(wait));
}

void Routine::promise_type::Suspend(Wait&& wait) {
    if (!record) return;
    record->wait = std::move(wait);
    Wait& stored = record->wait;
    if (stored.GetKind() == Wait::Kind::Seconds) stored._until = Time::GameTime() + stored.GetSeconds();
    if (stored.GetKind() == Wait::Kind::RealSeconds)
        stored._until = Time::RealtimeSinceStartup() + stored.GetSeconds();
}

RoutineRecord::~RoutineRecord() {
    if (handle) handle.destroy();
}

bool RoutineRecord::Ready(Wait::Kind phase, double gameTime, double realTime) const {
    const Wait::Kind kind = wait.GetKind();
    if (phase == Wait::Kind::EndOfFrame || phase == Wait::Kind::PhysicsStep) return kind == phase;
    switch (kind) {
    case Wait::Kind::NextFrame:
        return true;
    case Wait::Kind::Until:
        return !wait._predicate || wait._predicate();
    case Wait::Kind::Seconds:
        return gameTime + kClockEpsilon >= wait._until;
    case Wait::Kind::RealSeconds:
        return realTime + kClockEpsilon >= wait._until;
    case Wait::Kind::Routine:
        return wait._routine.IsDone();
    default:
        return false;
    }
}

} // namespace Platform
