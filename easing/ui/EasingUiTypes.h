#pragma once

namespace Tovel::EasingUtils {

// Registers the drivers of UI widgets for content.
void RegisterEasingUiTypes();

} // namespace Tovel::EasingUtils
