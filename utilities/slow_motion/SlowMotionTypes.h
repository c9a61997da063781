#pragma once

namespace Tovel::TimeEffects {

// Registers the slow-motion types for content and its start-up hook (the hot-key object).
void RegisterSlowMotionTypes();

} // namespace Tovel::TimeEffects
