/*
 * Enters the shake and hold components in the global type registry under fixed strings, so
 * renaming a class leaves its registered name unchanged.
 */
#include "utilities/camera_shake/CameraShakeTypes.h"

#include "platform/core/TypeRegistry.h"
#include "utilities/camera_shake/CameraHold.h"
#include "utilities/camera_shake/CameraShake.h"

namespace Tovel::CameraEffects {

void RegisterCameraShakeTypes() {
    Platform::TypeRegistry::Global().RegisterComponent<CameraShake>("CameraShake");
    Platform::TypeRegistry::Global().RegisterComponent<CameraHold>("CameraHold");
}

} // namespace Tovel::CameraEffects
