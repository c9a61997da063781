/*
 * Drives coroutines in steps: each is held by a shared record, resumed when its wait is over, and
 * destroyed once it ends, fails or is stopped. Finishing only marks a record; the list itself
 * shrinks at the end of a pass, so indexes stay good while routines start and stop one another.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Platform {

RoutineScheduler::~RoutineScheduler() {
    // A locked handle can keep a record alive longer than the scheduler, so each is marked as
    // ended.
    for (auto& record : _records)
        record->done = true;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto record = std::allocate_shared<RoutineRecord>(RoutineAllocator<RoutineRecord>());
    // Release takes the frame out of the parameter, whose destructor would otherwise destroy it on
    // return.
    record->handle = routine.Release();
    record->owner = owner;
    record->handle.promise().record = record.get();
    // Listed before its first part runs, so a StopAll made from inside that part finds it.
    _records.push_back(record);
    RoutineHandle handle(record);
    Resume(*record);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto record = handle.Lock()) Finish(*record);
}

void RoutineScheduler::StopAll(Component* owner) {
    for (auto& record : _records) {
        if (record->owner == owner && !record->done) Finish(*record);
    }
}

void RoutineScheduler::Finish(RoutineRecord& record) {
    record.done = true;
    _needsCompaction = true;
    // A frame must not be destroyed while its code is executing, so Resume calls Finish again
    // after the routine suspends.
    if (record.running) {
        record.stopRequested = true; // destroyed once it has suspended again
        return;
    }
    if (record.handle) {
        record.handle.destroy();
        record.handle = nullptr;
    }
}

void RoutineScheduler::Resume(RoutineRecord& record) {
    record.running = true;
    record.handle.resume();
    record.running = false;
    auto& promise = record.handle.promise();
    if (promise.failure) {
        // This copy keeps the exception alive after Finish has destroyed the frame and the promise
        // in it.
        std::exception_ptr failure = promise.failure;
        promise.failure = nullptr;
        try {
            std::rethrow_exception(failure);
        } catch (const ContentError&) {
            // Bad content stops the program wherever it is found, as it does at start-up.
            Finish(record);
            throw;
        } catch (const std::exception& e) {
            Log::Error(std::string("A routine failed: ") + e.what());
        } catch (...) {
            Log::Error("A routine failed with an unknown error");
        }
        Finish(record);
        return;
    }
    // A routine that ran to its end is still suspended at its final point, so its frame needs
    // destroying too.
    if (record.stopRequested || record.handle.done()) Finish(record);
}

void RoutineScheduler::Run(Wait::Kind phase) {
    const double gameTime = Time::GameTime();
    const double realTime = Time::RealtimeSinceStartup();
    // Routines started during this pass wait until the next one.
    const std::size_t count = _records.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Points at the record, not at the list's element: a routine that starts another may make
        // the list reallocate.
        RoutineRecord* record = _records[i].get();
        if (record->done || record->running) continue;
        if (record->Ready(phase, gameTime, realTime)) Resume(*record);
    }
    if (_needsCompaction) Compact();
}

void RoutineScheduler::Compact() {
    // Erasing keeps the remaining order, and with it the order of resumption.
    std::erase_if(_records, [](const std::shared_ptr<RoutineRecord>& r) { return r->done && !r->running; });
    _needsCompaction = false;
}

} // namespace Platform
