#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/MathTypes.h"
#include "platform/core/WiredEvent.h"
#include "platform/ui/UiImage.h"

namespace Brakka {

// Tells the player that the game has slowed down and when it runs again: an overlay (a vignette)
// fades in while the game is slowed and out when it is not, and a sound plays at each change.
// It watches the slow-motion library rather than its callers, so every way in (a finisher, the
// hot key) and out (its end, a cut, a revert) is cued. Fades run in real time.
class SlowMotionCue : public Platform::Component {
public:
    void Start() override;
    void Update() override;

    // How far the overlay is shown, 0 (hidden) to 1 (its full tint).
    float Level() const { return _level; }
    bool IsCued() const { return _cued; }

    static void Describe(Platform::Fields<SlowMotionCue>& f) {
        f.Add("_overlay", &SlowMotionCue::_overlay)
            .Add("_tint", &SlowMotionCue::_tint)
            .Add("_fadeInSeconds", &SlowMotionCue::_fadeInSeconds)
            .Add("_fadeOutSeconds", &SlowMotionCue::_fadeOutSeconds)
            .Add("_onSlowStart", &SlowMotionCue::_onSlowStart)
            .Add("_onSlowEnd", &SlowMotionCue::_onSlowEnd);
    }

    Platform::Ref<Platform::UiImage> _overlay;
    // The overlay's colour at its full showing; its alpha is the strongest it gets.
    Platform::Color _tint{0.1f, 0.15f, 0.35f, 0.6f};
    float _fadeInSeconds = 0.12f;
    float _fadeOutSeconds = 0.3f;
    Platform::WiredEvent<> _onSlowStart;
    Platform::WiredEvent<> _onSlowEnd;

private:
    void Show();

    bool _cued = false;
    float _level = 0;
};

} // namespace Brakka
