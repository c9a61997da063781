/*
 * Switches a prop's own object and the objects of its listed animators on and off, skipping empty
 * references; activation goes through a full reset first.
 */
#include "combat/items/ComboItem.h"

#include "platform/core/GameObject.h"

namespace Brakka {

void ComboItem::Describe(Platform::Fields<ComboItem>& f) {
    f.Add("_items", &ComboItem::_items);
    f.Method("ActivateItem", &ComboItem::ActivateItem);
    f.Method("ResetItem", &ComboItem::ResetItem);
    f.Method("DeactivateItem", &ComboItem::DeactivateItem);
}

void ComboItem::SetPartsActive(bool active) {
    for (const auto& part : _items) {
        if (Platform::Animator* animator = part.Get()) animator->GetGameObject().SetActive(active);
    }
}

void ComboItem::ResetItem() {
    GetGameObject().SetActive(false);
    SetPartsActive(false);
}

void ComboItem::ActivateItem() {
    // Everything goes off first: switching on parts that are already on would change nothing, and
    // their animations would not restart.
    ResetItem();
    GetGameObject().SetActive(true);
    SetPartsActive(true);
}

void ComboItem::DeactivateItem() {
    SetPartsActive(false);
}

} // namespace Brakka
