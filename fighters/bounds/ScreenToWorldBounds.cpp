/*
 * Turns the main camera's view into movement bounds and offers them through static functions.
 * Awake publishes the instance's corners and a bound test in one shared state, replacing those of
 * an earlier instance, and then places the corners at the edges of the picture. CheckForCollisionZ
 * goes through that test until the owner is destroyed, after which moves pass freely until another
 * instance awakes.
 */
#include "fighters/bounds/ScreenToWorldBounds.h"

#include "platform/render/Camera.h"

namespace Brakka {

namespace {
struct ScreenBoundsState {
    ScreenToWorldBounds::CollisionCheckDelegate check;
    Platform::Ref<ScreenToWorldBounds> owner;
    Platform::Ref<Platform::GameObject> right;
    Platform::Ref<Platform::GameObject> left;
};
// Built on first use, so it is ready whichever caller comes first.
ScreenBoundsState& State() {
    static ScreenBoundsState state;
    return state;
}
} // namespace

bool ScreenToWorldBounds::CheckForCollisionZ(const Platform::Vector3& startPos,
                                             const Platform::Vector3& moveDelta,
                                             Platform::Vector3& boundedPos) {
    auto& state = State();
    if (!state.check || !state.owner) {
        boundedPos = startPos + moveDelta;
        return false;
    }
    return state.check(startPos, moveDelta, boundedPos);
}

bool ScreenToWorldBounds::HasBounds() {
    return State().check && State().owner;
}

Platform::GameObject* ScreenToWorldBounds::RightBound() {
    return State().right.Get();
}
// Replaces the published corner alone; the bound test still reads the owner's _cornerUpperRight.
void ScreenToWorldBounds::SetRightBound(Platform::GameObject* corner) {
    State().right = corner;
}
Platform::GameObject* ScreenToWorldBounds::LeftBound() {
    return State().left.Get();
}
void ScreenToWorldBounds::SetLeftBound(Platform::GameObject* corner) {
    State().left = corner;
}

Platform::Vector3 ScreenToWorldBounds::GetWorldPosition(const Platform::Vector2& screenPosition) {
    const Platform::Camera* camera = Platform::Camera::Main();
    // Without a camera the screen numbers serve as world ones: (30, 20) becomes y 20 and z 30.
    if (!camera) return {0, screenPosition.y, screenPosition.x};
    // With the camera on the +x side looking at the plane x = 0, its x is the plane's depth.
    const float depth = camera->GetTransform().GetPosition().x;
    return camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, depth});
}

void ScreenToWorldBounds::Awake() {
    auto& state = State();
    state.right = _cornerUpperRight;
    state.left = _cornerBottomLeft;
    state.owner = this;
    // The stored function holds a Ref instead of a bare this, because the shared state can outlive
    // the instance.
    Platform::Ref<ScreenToWorldBounds> self(this);
    state.check = [self](const Platform::Vector3& start, const Platform::Vector3& delta,
                         Platform::Vector3& out) {
        if (!self) {
            out = start + delta;
            return false;
        }
        return self->CheckCollisionZ(start, delta, out);
    };
    SizeToCamera();
}

void ScreenToWorldBounds::SizeToCamera() {
    const Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return; // no camera: the corners stay where the scene put them
    // The own object moves first: if the corners are its children, moving it later would carry
    // them off their places.
    GetTransform().SetPosition(camera->GetTransform().GetPosition());
    const Platform::Vector2 size{static_cast<float>(camera->PixelWidth()),
                                 static_cast<float>(camera->PixelHeight())};
    if (auto* corner = _cornerBottomLeft.Get()) corner->GetTransform().SetPosition(GetWorldPosition({0, 0}));
    if (auto* corner = _cornerUpperRight.Get()) corner->GetTransform().SetPosition(GetWorldPosition(size));
}

void ScreenToWorldBounds::OnDestroy() {
    auto& state = State();
    // Only the bounds in use clear the shared state; an older one going away leaves it alone.
    if (state.owner.Get() != this && state.owner) return;
    // Clearing does not bring back an earlier instance that still exists.
    state = {};
}

} // namespace Brakka
