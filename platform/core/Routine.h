#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/RoutineMemory.h"

#include <exception>
#include <functional>
#include <memory>

namespace Platform {

class Component;
struct RoutineRecord;

// A handle to a started routine; stays valid (and reads as done) after the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : _record(std::move(record)) {}
    // True once the routine has finished or was stopped (and for an empty handle).
    bool IsDone() const;
    bool operator==(const RoutineHandle& other) const {
        return !_record.owner_before(other._record) && !other._record.owner_before(_record);
    }
    std::shared_ptr<RoutineRecord> Lock() const { return _record.lock(); }
    auto operator co_await() const;

private:
    std::weak_ptr<RoutineRecord> _record;
};

// What a routine waits for before it goes on. Awaited with co_await inside a Routine.
class Wait {
public:
    enum class Kind { NextFrame, Until, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Routine };

    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    // Tested once per frame, in the routines phase.
    static Wait Until(std::function<bool()> predicate);
    static Wait While(std::function<bool()> predicate);
    // Seconds of game time: scaled by the time scale, so a time scale of 0 waits forever.
    static Wait Seconds(float seconds);
    // Seconds of real time, unaffected by the time scale.
    static Wait RealSeconds(float seconds);
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    static Wait PhysicsStep() { return Wait(Kind::PhysicsStep); }
    static Wait For(RoutineHandle routine);

    Kind GetKind() const { return _kind; }
    float GetSeconds() const { return _seconds; }

    bool await_ready() const noexcept { return false; }
    template <class Promise> void await_suspend(co::coroutine_handle<Promise> handle) {
        handle.promise().Suspend(*this);
    }
    void await_resume() const noexcept {}

    // A named wait may be awaited again, so it is copied; a temporary one is moved, which keeps
    // its predicate from being copied (and allocated) each time a routine waits.
    struct Awaiter {
        Wait* wait;
        bool movable;
        bool await_ready() const noexcept { return false; }
        template <class Promise> void await_suspend(co::coroutine_handle<Promise> handle) {
            if (movable) {
                handle.promise().Suspend(std::move(*wait));
            } else {
                handle.promise().Suspend(*wait);
            }
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return {this, false}; }
    Awaiter operator co_await() && { return {this, true}; }

private:
    friend struct RoutineRecord;
    friend class RoutineScheduler;
    friend class Routine;
    explicit Wait(Kind kind) : _kind(kind) {}

    Kind _kind;
    float _seconds = 0;
    double _until = 0; // absolute clock value, filled in when suspended
    std::function<bool()> _predicate;
    RoutineHandle _routine;
};

inline auto RoutineHandle::operator co_await() const {
    return Wait::For(*this);
}

// The return type of every routine body: `Routine Blink() { co_await Wait::Seconds(1); ... }`.
class Routine {
public:
    struct promise_type {
        RoutineRecord* record = nullptr;
        Routine get_return_object() {
            return Routine(co::coroutine_handle<promise_type>::from_promise(*this));
        }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        void Suspend(const Wait& wait);
        void Suspend(Wait&& wait);
        std::exception_ptr failure;
        // Frames come from blocks kept for reuse: routines start and end all the time.
        static void* operator new(std::size_t size) { return RoutineMemory::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineMemory::Release(frame, size);
        }
    };

    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }
    co::coroutine_handle<promise_type> Release() {
        auto handle = _handle;
        _handle = nullptr;
        return handle;
    }

private:
    explicit Routine(co::coroutine_handle<promise_type> handle) : _handle(handle) {}
    co::coroutine_handle<promise_type> _handle;
};

// Bookkeeping of one running routine, owned by the scheduler.
struct RoutineRecord {
    co::coroutine_handle<Routine::promise_type> handle;
    Component* owner = nullptr;
    Wait wait = Wait::NextFrame();
    bool done = false;
    bool running = false;
    bool stopRequested = false;

    ~RoutineRecord();
    // True when the current wait is over, given the clocks.
    bool Ready(Wait::Kind phase, double gameTime, double realTime) const;
};

} // namespace Platform
