/*
 * Start saves where the moved object stands, Update copies the target's position onto it, and
 * OnDisable can restore the saved place.
 */
#include "presentation/scene/MoveObjectByObject.h"

namespace Brakka {

void MoveObjectByObject::Start() {
    if (Platform::GameObject* moved = _moveThis.Get()) _startPosition = moved->GetTransform().GetPosition();
}

void MoveObjectByObject::Update() {
    Platform::GameObject* moved = _moveThis.Get();
    Platform::GameObject* target = _target.Get();
    // With either reference empty, the object stays put; rotation is not copied.
    if (moved && target) moved->GetTransform().SetPosition(target->GetTransform().GetPosition());
}

void MoveObjectByObject::OnDisable() {
    if (!_resetonDisable) return;
    if (Platform::GameObject* moved = _moveThis.Get()) moved->GetTransform().SetPosition(_startPosition);
}

} // namespace Brakka
