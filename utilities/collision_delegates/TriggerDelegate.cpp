#include "utilities/collision_delegates/TriggerDelegate.h"

#include "platform/physics/Collider.h"

namespace Tovel::CollisionDelegates {

void TriggerDelegate::OnTriggerEnter(Platform::Collider& other) {
    Enter(other);
}

void TriggerDelegate::OnTriggerStay(Platform::Collider& other) {
    // Catches a collider that was inside before this delegate could hear its entry.
    if (!_triggered) Enter(other);
}

void TriggerDelegate::OnTriggerExit(Platform::Collider& other) {
    // _triggered stays set: a later stay of another collider must not count as an entry.
    if (FiresOnExit(mode) && ShouldProceed(other)) onTriggered.Invoke(other, false);
}

void TriggerDelegate::Enter(Platform::Collider& other) {
    if (!FiresOnEnter(mode) || !ShouldProceed(other)) return;
    _triggered = true;
    onTriggered.Invoke(other, true);
}

} // namespace Tovel::CollisionDelegates
