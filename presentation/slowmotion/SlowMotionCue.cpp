/*
 * Each Update compares the slow-motion state with the last one seen, fires the matching event on a
 * change and moves a level between 0 and 1, which Show turns into the overlay's alpha.
 */
#include "presentation/slowmotion/SlowMotionCue.h"

#include "utilities/slow_motion/SlowMotion.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Brakka {

void SlowMotionCue::Start() {
    Show();
}

void SlowMotionCue::Update() {
    const bool slowed = Tovel::TimeEffects::SlowMotion::IsSlowingDown();
    if (slowed != _cued) {
        _cued = slowed;
        if (slowed) {
            _onSlowStart.Invoke();
        } else {
            _onSlowEnd.Invoke();
        }
    }
    const float seconds = slowed ? _fadeInSeconds : _fadeOutSeconds;
    // A duration of zero completes the fade in one step. With 0.12 seconds, a real frame of 0.03
    // adds 0.25, so four frames reach full.
    const float step = seconds > 0 ? Platform::Time::UnscaledDeltaTime() / seconds : 1.0f;
    _level = slowed ? std::min(1.0f, _level + step) : std::max(0.0f, _level - step);
    Show();
}

void SlowMotionCue::Show() {
    Platform::UiImage* overlay = _overlay.Get();
    if (!overlay) return;
    overlay->SetColor({_tint.r, _tint.g, _tint.b, _tint.a * _level});
    // Hidden, it costs nothing to draw.
    Platform::GameObject& object = overlay->GetGameObject();
    if (object.IsActiveSelf() != (_level > 0)) object.SetActive(_level > 0);
}

} // namespace Brakka
