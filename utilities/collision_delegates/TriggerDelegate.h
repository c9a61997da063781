#pragma once

#include "platform/core/WiredEvent.h"
#include "utilities/collision_delegates/CollisionDelegateBase.h"

namespace Tovel::CollisionDelegates {

// Raises onTriggered(other, entered) when another collider enters or leaves the trigger on its
// object. A collider already inside when the delegate starts listening is reported once, by the
// first stay notification; after the first report, stays raise nothing.
class TriggerDelegate : public CollisionDelegateBase {
public:
    Platform::WiredEvent<Platform::Collider&, bool>& OnTriggered() { return onTriggered; }
    bool Triggered() const { return _triggered; }

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

    static void Describe(Platform::Fields<TriggerDelegate>& f) {
        f.Inherit<CollisionDelegateBase>("CollisionDelegateBase")
            .Add("onTriggered", &TriggerDelegate::onTriggered);
    }

protected:
    Platform::WiredEvent<Platform::Collider&, bool> onTriggered;
    bool _triggered = false;

private:
    void Enter(Platform::Collider& other);
};

} // namespace Tovel::CollisionDelegates
