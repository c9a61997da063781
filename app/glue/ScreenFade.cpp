#include "app/glue/ScreenFade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Brakka {

void ScreenFade::TryExecute(bool straight) {
    GetGameObject().SetActive(true);
    _straight = straight;
    _running = true;
    Apply();
}

void ScreenFade::Update() {
    if (!_running) return;
    const float step = _duration > 0 ? Platform::Time::UnscaledDeltaTime() / _duration : 1.0f;
    _alpha = std::clamp(_alpha + (_straight ? step : -step), 0.0f, 1.0f);
    if (_alpha == (_straight ? 1.0f : 0.0f)) {
        _running = false;
        // A cleared fade must not swallow the presses meant for the screens below it.
        if (!_straight) GetGameObject().SetActive(false);
    }
    Apply();
}

void ScreenFade::Apply() {
    if (!_graphic) return;
    Platform::Color color = _graphic->GetColor();
    color.a = _alpha;
    _graphic->SetColor(color);
}

} // namespace Brakka
