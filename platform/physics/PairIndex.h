#pragma once

// Shared between the physics world's source files; not part of the area's interface.
#include <cstdint>
#include <vector>

namespace Platform {

// Maps a pair of instance numbers to a position, in constant time and without allocating once it
// has grown to the largest count it has held: open addressing with linear probing in one array.
class PairIndex {
public:
    static constexpr std::uint32_t None = 0xffffffffu;

    // The value stored for (a, b), or None.
    std::uint32_t Find(std::uint64_t a, std::uint64_t b) const {
        if (_slots.empty()) return None;
        for (std::size_t i = Home(a, b);; i = (i + 1) & _mask) {
            const Slot& slot = _slots[i];
            if (slot.value == None) return None;
            if (slot.a == a && slot.b == b) return slot.value;
        }
    }
    // Stores value for (a, b), which must not be in the index yet.
    void Insert(std::uint64_t a, std::uint64_t b, std::uint32_t value) {
        if ((_count + 1) * 2 > _slots.size()) Grow();
        std::size_t i = Home(a, b);
        while (_slots[i].value != None)
            i = (i + 1) & _mask;
        _slots[i] = {a, b, value};
        ++_count;
    }
    // Empties the index, keeping its room.
    void Clear() {
        if (_count == 0) return;
        for (Slot& slot : _slots)
            slot.value = None;
        _count = 0;
    }
    std::size_t Count() const { return _count; }
    // Room for count entries without growing.
    void Reserve(std::size_t count) {
        while (count * 2 > _slots.size())
            Grow();
    }

private:
    struct Slot {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::uint32_t value = None;
    };

    std::size_t Home(std::uint64_t a, std::uint64_t b) const {
        std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
        h ^= h >> 29;
        return static_cast<std::size_t>(h) & _mask;
    }
    void Grow() {
        std::vector<Slot> old;
        old.swap(_slots);
        _slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        _mask = _slots.size() - 1;
        _count = 0;
        for (const Slot& slot : old) {
            if (slot.value != None) Insert(slot.a, slot.b, slot.value);
        }
    }

    std::vector<Slot> _slots;
    std::size_t _mask = 0;
    std::size_t _count = 0;
};

} // namespace Platform
