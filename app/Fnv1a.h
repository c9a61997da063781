#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace Brakka {

// A 64-bit FNV-1a hash: quick, stable across platforms, good enough to tell two states apart.
struct Fnv1a {
    std::uint64_t value = 1469598103934665603ull;

    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            value ^= c;
            value *= 1099511628211ull;
        }
    }
    template <class T> void AddValue(const T& t) { Add({reinterpret_cast<const char*>(&t), sizeof t}); }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
        return text;
    }
};

} // namespace Brakka
