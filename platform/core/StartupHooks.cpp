/*
 * Keeps start-up callbacks in the order added, with a count of those already run.
 */
#include "platform/core/StartupHooks.h"

#include <vector>

namespace Platform {

namespace {
struct Hooks {
    std::vector<std::function<void()>> hooks;
    std::size_t ran = 0;
};
Hooks& H() {
    static Hooks hooks;
    return hooks;
}
} // namespace

void StartupHooks::Add(std::function<void()> hook) {
    H().hooks.push_back(std::move(hook));
}

void StartupHooks::RunAll() {
    while (H().ran < H().hooks.size()) {
        // Copied and counted before the call, since a hook may add others and make the list
        // reallocate.
        auto hook = H().hooks[H().ran++];
        hook();
    }
}

void StartupHooks::Reset() {
    H() = Hooks{};
}

} // namespace Platform
