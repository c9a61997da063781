/*
 * Enters the UI components in the global type registry, each under a string equal to its class
 * name. Nothing here runs by itself: RegisterEasingUiTypes has to be called before these types can
 * be found there by name.
 */
#include "easing/ui/EasingUiTypes.h"

#include "easing/ui/EaseAnchoredPosition.h"
#include "easing/ui/Filler.h"
#include "easing/ui/FloatToGraphicAlpha.h"
#include "easing/ui/FloatToImageAlpha.h"
#include "easing/ui/FloatToImageFill.h"
#include "easing/ui/FloatToSlider.h"
#include "easing/ui/LerpColorByFloat.h"
#include "easing/ui/PercentsText.h"
#include "easing/ui/SliderFiller.h"
#include "platform/core/TypeRegistry.h"

namespace Tovel::EasingUtils {

void RegisterEasingUiTypes() {
    // Held by reference, so the entries go into the shared registry rather than a copy.
    auto& registry = Platform::TypeRegistry::Global();
    // The string is independent of the class, so renaming a class leaves its registered name as it
    // was.
    registry.RegisterComponent<EaseAnchoredPosition>("EaseAnchoredPosition");
    registry.RegisterComponent<SliderFiller>("SliderFiller");
    registry.RegisterComponent<FloatToImageAlpha>("FloatToImageAlpha");
    registry.RegisterComponent<FloatToGraphicAlpha>("FloatToGraphicAlpha");
    registry.RegisterComponent<FloatToImageFill>("FloatToImageFill");
    registry.RegisterComponent<FloatToSlider>("FloatToSlider");
    registry.RegisterComponent<LerpColorByFloat>("LerpColorByFloat");
    registry.RegisterComponent<PercentsText>("PercentsText");
    registry.RegisterComponent<Filler>("Filler");
}

} // namespace Tovel::EasingUtils
