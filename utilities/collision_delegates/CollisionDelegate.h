#pragma once

#include "platform/core/WiredEvent.h"
#include "platform/physics/Collision.h"
#include "utilities/collision_delegates/CollisionDelegateBase.h"

namespace Tovel::CollisionDelegates {

// Raises onCollision(collision, entered) when a contact on its object begins or ends and passes
// the mode and the filters.
class CollisionDelegate : public CollisionDelegateBase {
public:
    Platform::WiredEvent<const Platform::Collision&, bool>& OnCollision() { return onCollision; }

    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnCollisionExit(const Platform::Collision& collision) override;

    static void Describe(Platform::Fields<CollisionDelegate>& f) {
        f.Inherit<CollisionDelegateBase>("CollisionDelegateBase")
            .Add("onCollision", &CollisionDelegate::onCollision);
    }

protected:
    Platform::WiredEvent<const Platform::Collision&, bool> onCollision;

private:
    void Report(const Platform::Collision& collision, bool entered);
};

} // namespace Tovel::CollisionDelegates
