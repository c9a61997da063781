#pragma once

#include <cstddef>

namespace Platform {

// Where routine frames and their bookkeeping live: blocks of a few sizes, kept for reuse once
// freed, so that a game starting routines every frame stops allocating once it has warmed up.
// Routines run on the main loop only; each thread has its own blocks all the same.
namespace RoutineMemory {
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;
} // namespace RoutineMemory

// A standard allocator over RoutineMemory, for the shared records of running routines.
template <class T> struct RoutineAllocator {
    using value_type = T;
    RoutineAllocator() = default;
    template <class U> RoutineAllocator(const RoutineAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(RoutineMemory::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { RoutineMemory::Release(p, n * sizeof(T)); }
    template <class U> bool operator==(const RoutineAllocator<U>&) const noexcept { return true; }
};

} // namespace Platform
