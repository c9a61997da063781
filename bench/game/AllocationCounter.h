#pragma once

#include <cstdint>

// Counts the heap allocations of this benchmark program (its global operator new is replaced);
// the game itself has no such hook.
namespace AllocationCounter {
std::uint64_t Count();
} // namespace AllocationCounter
