/*
 * Finds the image once in Awake and writes each float into its alpha as given.
 */
#include "easing/ui/FloatToImageAlpha.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void FloatToImageAlpha::Awake() {
    image = GetComponent<Platform::UiImage>();
}

void FloatToImageAlpha::FloatChanged(float value) {
    if (!image) return;
    // Starting from the image's current colour keeps changes made elsewhere since the last call.
    color = image->GetColor();
    color.a = value;
    image->SetColor(color);
}

void FloatToImageAlpha::Describe(Platform::Fields<FloatToImageAlpha>& f) {
    f.Method("FloatChanged", &FloatToImageAlpha::FloatChanged);
}

} // namespace Tovel::EasingUtils
