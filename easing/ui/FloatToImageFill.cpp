/*
 * Rescales a float so that zeroValue means empty and oneValue means full, then sets the image's
 * fill. FloatChanged obeys the active switch, while UpdateIgnoringActive can be called directly to
 * bypass it.
 */
#include "easing/ui/FloatToImageFill.h"

#include "easing/Clamp.h"
#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void FloatToImageFill::Awake() {
    // An image already assigned takes precedence over the one on this object.
    if (!image) image = GetComponent<Platform::UiImage>();
}

void FloatToImageFill::FloatChanged(float value) {
    if (active) UpdateIgnoringActive(value);
}

void FloatToImageFill::UpdateIgnoringActive(float value) {
    if (!image) return;
    // Only the input is clamped: with bounds 0.2 and 0.7, 0.45 gives 0.5 but 1 gives 1.6.
    const float c = Clamp(value, 0, 1);
    // May be negative, which reverses the fill: with bounds 1 and 0, 0.25 gives 0.75.
    const float span = oneValue - zeroValue;
    // Equal bounds would divide by zero: treat them as a step at that value.
    _fillUnclamped = span != 0 ? (c - zeroValue) / span : (c >= oneValue ? 1.0f : 0.0f);
    image->SetFillAmount(_fillUnclamped);
}

void FloatToImageFill::Describe(Platform::Fields<FloatToImageFill>& f) {
    f.Add("image", &FloatToImageFill::image);
    f.Add("zeroValue", &FloatToImageFill::zeroValue);
    f.Add("oneValue", &FloatToImageFill::oneValue);
    f.Add("active", &FloatToImageFill::active);
    f.Method("FloatChanged", &FloatToImageFill::FloatChanged);
    f.Method("UpdateIgnoringActive", &FloatToImageFill::UpdateIgnoringActive);
}

} // namespace Tovel::EasingUtils
