#include "platform/core/RoutineMemory.h"

#include <array>
#include <new>
#include <vector>

namespace Platform {

namespace {

constexpr std::size_t Granule = 64;
constexpr std::size_t Classes = 32; // blocks up to 2 KiB are kept; larger ones go to the heap
constexpr std::size_t Batch = 16;   // blocks made at once for a size whose list is empty

// Set while this thread's lists exist: routines destroyed during static destruction, after the
// lists are gone, give their blocks straight back to the heap.
thread_local bool listsAlive = false;

struct FreeLists {
    std::array<std::vector<void*>, Classes> blocks;
    FreeLists() { listsAlive = true; }
    ~FreeLists() {
        listsAlive = false;
        for (std::size_t c = 0; c < Classes; ++c) {
            for (void* block : blocks[c])
                ::operator delete(block);
        }
    }
};

FreeLists& Lists() {
    thread_local FreeLists lists;
    return lists;
}

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / Granule;
}

} // namespace

void* RoutineMemory::Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= Classes) return ::operator new(size);
    auto& list = Lists().blocks[c];
    if (list.empty()) {
        // A size in short supply gets a few blocks at once, and its list room for more than it
        // holds: a crowd starting more routines than ever before seldom reaches the heap.
        list.reserve(list.capacity() + 2 * Batch);
        for (std::size_t i = 1; i < Batch; ++i)
            list.push_back(::operator new((c + 1) * Granule));
        return ::operator new((c + 1) * Granule);
    }
    void* block = list.back();
    list.pop_back();
    return block;
}

void RoutineMemory::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    if (c >= Classes) {
        ::operator delete(block);
        return;
    }
    if (!listsAlive) {
        ::operator delete(block);
        return;
    }
    try {
        Lists().blocks[c].push_back(block);
    } catch (...) {
        ::operator delete(block);
    }
}

} // namespace Platform
