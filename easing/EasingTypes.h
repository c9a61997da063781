#pragma once

namespace Tovel::EasingUtils {

// Registers the easing library's components and enumerations for content. Safe to call again.
void RegisterEasingTypes();

} // namespace Tovel::EasingUtils
