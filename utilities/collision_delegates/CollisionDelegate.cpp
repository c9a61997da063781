/*
 * Passes collision begin and end notifications to one shared path: the mode is tested first, then
 * the other object's layer and tag, and only then is the event raised.
 */
#include "utilities/collision_delegates/CollisionDelegate.h"

#include "platform/physics/Collider.h"

namespace Tovel::CollisionDelegates {

void CollisionDelegate::OnCollisionEnter(const Platform::Collision& collision) {
    if (FiresOnEnter(mode)) Report(collision, true);
}

void CollisionDelegate::OnCollisionExit(const Platform::Collision& collision) {
    if (FiresOnExit(mode)) Report(collision, false);
}

void CollisionDelegate::Report(const Platform::Collision& collision, bool entered) {
    const Platform::Collider* other = collision.collider.Get();
    // ShouldProceed takes a reference, so a null collider has to be dropped first.
    if (!other || !ShouldProceed(*other)) return;
    onCollision.Invoke(collision, entered);
}

} // namespace Tovel::CollisionDelegates
