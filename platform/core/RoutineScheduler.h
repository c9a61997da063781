#pragma once

#include "platform/core/Routine.h"

#include <memory>
#include <vector>

namespace Platform {

class Component;

// Runs every routine of the world. Routines resume in the order they were started.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    // Runs the routine's first part at once, up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* owner);
    // Resumes every routine whose wait is over. phase is NextFrame for the routines phase,
    // PhysicsStep after a physics step, EndOfFrame after rendering.
    void Run(Wait::Kind phase);
    std::size_t Count() const { return _records.size(); }

private:
    void Resume(RoutineRecord& record);
    void Finish(RoutineRecord& record);
    void Compact();

    std::vector<std::shared_ptr<RoutineRecord>> _records;
    bool _needsCompaction = false;
};

} // namespace Platform
