/*
 * Declares the call that registers the camera effect components by name.
 */
#pragma once

namespace Tovel::CameraEffects {

void RegisterCameraShakeTypes();

} // namespace Tovel::CameraEffects
