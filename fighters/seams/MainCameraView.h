#pragma once

#include "platform/core/MathTypes.h"

#include <optional>

namespace Brakka {

// The main camera as the fighters see it: where it stands, its picture size and its screen-to-
// world conversion (screen.z is the depth in front of the camera).
class MainCameraView {
public:
    static std::optional<MainCameraView> Current();

    Platform::Vector3 Position() const;
    Platform::Vector2 PixelSize() const;
    Platform::Vector3 ScreenToWorldPoint(const Platform::Vector3& screen) const;

private:
    const void* _camera = nullptr;
};

} // namespace Brakka
