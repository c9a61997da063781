#include "presentation/PresentationTypes.h"

#include "platform/core/TypeRegistry.h"
#include "presentation/LevelLightingSettings.h"
#include "presentation/TextColorSwapper.h"
#include "presentation/healthbars/HealthIndicator.h"
#include "presentation/haptics/HapticsRegistration.h"
#include "presentation/ramp/RampRenderSettings.h"

namespace Brakka {

void RegisterPresentationTypes() {
    Tovel::RampShading::RampRenderSettings::Register();
    Platform::TypeRegistry::Global().RegisterComponent<LevelLightingSettings>("LevelLightingSettings");
    Platform::TypeRegistry::Global().RegisterComponent<TextColorSwapper>("TextColorSwapper");
    Platform::TypeRegistry::Global().RegisterComponent<HealthIndicator>("HealthIndicator");
    RegisterHapticTypes();
}

} // namespace Brakka
