/*
 * Changes its object's parent while holding its world position; the combined calls then zero the
 * local position and rotation, leaving scale alone.
 */
#include "presentation/scene/ChangeParent.h"

namespace Brakka {

void ChangeParent::Awake() {
    if (!onStart) return;
    Execute();
    if (_resetLocalTransform) ResetLocalTransform();
}

void ChangeParent::Execute() {
    Platform::GameObject* parent = newParent.Get();
    GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, true);
}

void ChangeParent::ResetLocalTransform() {
    GetTransform().SetLocalPosition({0, 0, 0});
    GetTransform().SetLocalRotation(Platform::Quaternion(1, 0, 0, 0));
}

void ChangeParent::ExecuteAndResetLocal() {
    // The parent changes first, so that the zeroed position is measured from the new parent.
    Execute();
    ResetLocalTransform();
}

void ChangeParent::Unparent() {
    GetTransform().SetParent(nullptr, true);
}

void ChangeParent::UnparentAndResetTransform() {
    Unparent();
    ResetLocalTransform();
}

} // namespace Brakka
