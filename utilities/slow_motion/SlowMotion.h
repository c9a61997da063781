#pragma once

#include "utilities/slow_motion/SlowMotionConfig.h"

#include <memory>

namespace Tovel::TimeEffects {

// Slows the whole game for dramatic moments and restores it. Requests do not stack: the first
// slow-down wins and the first revert ends it for everyone. Only a slow-down of its own is undone,
// so a pause another system set (time scale 0) survives a revert.
class SlowMotion {
public:
    static constexpr float kNormalFixedStep = 0.02f;

    static bool IsSlowingDown() { return _isSlowingDown; }
    static void SlowDown();
    static void RevertTimeScale();
    static void SetIsSlowingDown(bool slowDown);
    // Start-up: the hot-key object that survives scene changes.
    static void OnLoad();
    // Forgets the state and the loaded settings (a new engine, or a test).
    static void Reset();
    // The settings asset; a missing "SlowMotionConfig" fails here.
    static const SlowMotionConfig& Settings();

private:
    static inline bool _isSlowingDown = false;
    static inline std::shared_ptr<SlowMotionConfig> _settings;
};

} // namespace Tovel::TimeEffects
