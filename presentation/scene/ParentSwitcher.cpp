/*
 * Awake records the parent and local position that SwitchToBase later restores.
 */
#include "presentation/scene/ParentSwitcher.h"

#include "platform/core/GameObject.h"

namespace Brakka {

void ParentSwitcher::Awake() {
    Platform::Transform* parent = GetTransform().GetParent();
    BaseParent = parent ? &parent->GetGameObject() : nullptr;
    _baseParentPosition = GetTransform().GetLocalPosition();
}

void ParentSwitcher::SwitchToBase() {
    Platform::GameObject* parent = BaseParent.Get();
    GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr);
    GetTransform().SetLocalPosition(_baseParentPosition);
}

void ParentSwitcher::SwitchToNew() {
    Platform::GameObject* parent = NewParent.Get();
    GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, true);
    // The world position was kept while re-parenting, so the y read here is the old height
    // expressed in the new parent's space; x and z are centred.
    GetTransform().SetLocalPosition({0, GetTransform().GetLocalPosition().y, 0});
}

} // namespace Brakka
