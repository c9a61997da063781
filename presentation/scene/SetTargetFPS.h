#pragma once

namespace Brakka {

// The application's frame rate: 60, set by a start-up hook.
class SetTargetFPS {
public:
    static constexpr int TargetFrameRate = 60;
    static void AddStartupHook();
};

} // namespace Brakka
