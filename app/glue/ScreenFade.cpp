/*
 * Forwards to the easing; with none set, TryExecute does nothing and IsRunning is false.
 */
#include "app/glue/ScreenFade.h"

namespace Brakka {

void ScreenFade::TryExecute(bool straight) {
    if (auto* easing = _easing.Get()) easing->TryExecute(straight);
}

bool ScreenFade::IsRunning() const {
    const auto* easing = _easing.Get();
    return easing && easing->IsRunning();
}

} // namespace Brakka
