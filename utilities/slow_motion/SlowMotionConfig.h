/*
 * Holds the time scale and the hot key that SlowMotion reads through its Settings.
 */
#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"

namespace Tovel::TimeEffects {

// Settings of slow motion, loaded from the resource store as "SlowMotionConfig".
class SlowMotionConfig : public Platform::Asset {
public:
    float SlowMotionTimeScale() const { return slowMotionTimeScale; }
    Platform::Key Hotkey() const { return _hotkey; }

    static void Describe(Platform::Fields<SlowMotionConfig>& f) {
        f.Add("slowMotionTimeScale", &SlowMotionConfig::slowMotionTimeScale);
        f.Add("_hotkey", &SlowMotionConfig::_hotkey);
    }

    // SlowMotion also multiplies the physics step by this: 0.2 * 0.02 = 0.004 s, at a fifth of
    // normal speed.
    float slowMotionTimeScale = 0.2f;
    Platform::Key _hotkey = Platform::Key::Space;
};

} // namespace Tovel::TimeEffects
