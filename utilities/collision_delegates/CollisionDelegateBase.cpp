/*
 * Decides whether another object passes the filters; its layer and its tag must both match.
 */
#include "utilities/collision_delegates/CollisionDelegateBase.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Tovel::CollisionDelegates {

void CollisionDelegateBase::InitializeMasks() {
    layerMask = -1;
    tagMask = TagMask::Everything();
}

bool CollisionDelegateBase::ShouldProceed(const Platform::Collider& other) const {
    const Platform::GameObject& object = other.GetGameObject();
    return ContainsLayer(layerMask, object.GetLayer()) && tagMask.Contains(object.GetTag());
}

bool CollisionDelegateBase::BitmaskContainsValue(std::int32_t mask, int value) {
    // In C++ the remainder of a negative number is not positive, hence the second step: -1 gives
    // -1, then 31; 33 gives 1.
    const int bit = ((value % 32) + 32) % 32;
    return (static_cast<std::uint32_t>(mask) & (1u << bit)) != 0;
}

} // namespace Tovel::CollisionDelegates
