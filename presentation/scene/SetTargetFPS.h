#pragma once

namespace Brakka {

// The application's frame rate: phones run the game at 60 frames a second, and a window without
// vsync is paced to it too. Set by a start-up hook.
class SetTargetFPS {
public:
    static constexpr int TargetFrameRate = 60;
    static void AddStartupHook();
};

} // namespace Brakka
