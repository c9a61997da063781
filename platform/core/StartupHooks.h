#pragma once

#include <functional>

namespace Platform {

// Code that runs once when the application starts, before the first scene loads.
class StartupHooks {
public:
    static void Add(std::function<void()> hook);
    // Runs every hook added so far, once; later calls run only hooks added since.
    static void RunAll();
    static void Reset();
};

// The development-build flag: set at build time; a release binary cannot switch it on.
namespace Build {
constexpr bool IsDevelopment() {
    return BRAKKA_DEVELOPMENT_BUILD != 0;
}
} // namespace Build

} // namespace Platform
