/*
 * Hands the amount to the image as given, without clamping, and does nothing when no image is set.
 */
#include "easing/ui/Filler.h"

namespace Tovel::EasingUtils {

void Filler::Fill(float amount) {
    if (_fillImage) _fillImage->SetFillAmount(amount);
}

void Filler::Describe(Platform::Fields<Filler>& f) {
    f.Add("_fillImage", &Filler::_fillImage);
    f.Method("Fill", &Filler::Fill);
}

} // namespace Tovel::EasingUtils
