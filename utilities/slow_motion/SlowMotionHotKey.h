#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"

namespace Tovel::TimeEffects {

// Holding the key slows the game; releasing it restores normal speed.
class SlowMotionHotKey : public Platform::Component {
public:
    Platform::Key Key = Platform::Key::Space;
    void Update() override;
};

// Lets scene events cut slow motion short.
class SlowMotionDisabler : public Platform::Component {
public:
    void DisableSlowMotion();
    static void Describe(Platform::Fields<SlowMotionDisabler>& f) {
        f.Method("DisableSlowMotion", &SlowMotionDisabler::DisableSlowMotion);
    }
};

// Whether this fighter's animation states may slow the game down.
class SlowMotionApplier : public Platform::Component {
public:
    bool ApplySlowMotion() const { return _applySlowMotion; }
    void SetApplySlowMotion(bool value) { _applySlowMotion = value; }
    static void Describe(Platform::Fields<SlowMotionApplier>& f) {
        f.Add("_applySlowMotion", &SlowMotionApplier::_applySlowMotion);
    }

    bool _applySlowMotion = false;
};

} // namespace Tovel::TimeEffects
