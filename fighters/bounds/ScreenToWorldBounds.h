#pragma once

#include "fighters/bounds/BaseBounds.h"

#include <functional>

namespace Brakka {

// The stretch of the fighting plane that the main camera shows, sized once when it is created.
// The last one created is the one in use: it publishes its corners and its bound test.
class ScreenToWorldBounds : public BaseBounds {
public:
    using CollisionCheckDelegate =
        std::function<bool(const Platform::Vector3&, const Platform::Vector3&, Platform::Vector3&)>;

    // The bound test of the screen bounds in use; without one every move passes.
    static bool CheckForCollisionZ(const Platform::Vector3& startPos, const Platform::Vector3& moveDelta,
                                   Platform::Vector3& boundedPos);
    static bool HasBounds();
    // The screen's upper-right and bottom-left corner objects.
    static Platform::GameObject* RightBound();
    static void SetRightBound(Platform::GameObject* corner);
    static Platform::GameObject* LeftBound();
    static void SetLeftBound(Platform::GameObject* corner);

    // The point of the fighting plane (x = 0) under a screen point of the main camera.
    static Platform::Vector3 GetWorldPosition(const Platform::Vector2& screenPosition);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<ScreenToWorldBounds>& f) { f.Inherit<BaseBounds>("BaseBounds"); }

private:
    void SizeToCamera();
};

} // namespace Brakka
