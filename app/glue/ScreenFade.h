#pragma once

#include "easing/EaseFloat.h"
#include "flow/seams/FlowCalls.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// The game controller's full-screen fade, run by the easing library: the EaseFloat on the fade
// picture moves its alpha (through a float listener wired in content) forwards to cover the screen
// or backwards to clear it, in real time so a paused or slowed game still fades. The picture's
// object shows itself for a straight run and hides after a reverse one (EnableObjectByEasing), so
// a cleared fade never swallows presses meant for the screens below it.
class ScreenFade : public Platform::Component, public FadeControl {
public:
    void TryExecute(bool straight) override;
    bool IsRunning() const override;

    static void Describe(Platform::Fields<ScreenFade>& f) { f.Add("_easing", &ScreenFade::_easing); }

    Platform::Ref<Tovel::EasingUtils::EaseFloat> _easing;
};

} // namespace Brakka
