#pragma once

#include "flow/seams/FlowCalls.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Graphic.h"

namespace Brakka {

// The full-screen fade of the game scene: a picture whose alpha runs from 0 to 1 (forwards,
// covering the screen) or back (clearing it) over _duration seconds of real time, so a paused
// or slowed game still fades.
class ScreenFade : public Platform::Component, public FadeControl {
public:
    void TryExecute(bool straight) override;
    bool IsRunning() const override { return _running; }
    void Update() override;

    static void Describe(Platform::Fields<ScreenFade>& f) {
        f.Add("_graphic", &ScreenFade::_graphic).Add("_duration", &ScreenFade::_duration);
    }

    Platform::Ref<Platform::Graphic> _graphic;
    float _duration = 0.35f;

private:
    void Apply();
    bool _running = false;
    bool _straight = true;
    float _alpha = 1;
};

} // namespace Brakka
