/*
 * Current returns no view, so a caller has to handle the empty optional before asking for a
 * position, a size or a conversion.
 */
#include "fighters/seams/MainCameraView.h"

namespace Brakka {

std::optional<MainCameraView> MainCameraView::Current() {
    return std::nullopt;
}

Platform::Vector3 MainCameraView::Position() const {
    return {0, 0, 0};
}

Platform::Vector2 MainCameraView::PixelSize() const {
    return {0, 0};
}

Platform::Vector3 MainCameraView::ScreenToWorldPoint(const Platform::Vector3& screen) const {
    return screen;
}

} // namespace Brakka
