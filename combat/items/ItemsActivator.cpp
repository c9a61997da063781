/*
 * Keeps at most one prop current by its list index, with c_BaseIndexValue standing for none.
 * ActivateItem hides the current prop before it records and shows the next, while DeactivateItem
 * hides a prop without touching the index. Lookups by index go through ItemAt, which answers null
 * for an index outside the list.
 */
#include "combat/items/ItemsActivator.h"

#include "platform/core/GameObject.h"

namespace Brakka {

void SpecialItemsActivator::Describe(Platform::Fields<SpecialItemsActivator>& f) {
    f.Add("_deactivateLast", &SpecialItemsActivator::_deactivateLast)
        .Add("_specialItemsList", &SpecialItemsActivator::_specialItemsList);
    f.Method("ActivateItem", &SpecialItemsActivator::ActivateItem);
    f.Method("DeactivateItem", &SpecialItemsActivator::DeactivateItem);
    f.Method("DeactivateCurrentItem", &SpecialItemsActivator::DeactivateCurrentItem);
}

void SpecialItemsActivator::Awake() {
    _currentIndex = c_BaseIndexValue;
    for (const auto& entry : _specialItemsList) {
        if (ComboItem* item = entry.Get()) item->GetGameObject().SetActive(false);
    }
}

ComboItem* SpecialItemsActivator::ItemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_specialItemsList.size())) return nullptr;
    return _specialItemsList[static_cast<std::size_t>(index)].Get();
}

void SpecialItemsActivator::ActivateItem(int itemIndex) {
    // A negative request means no item: with _deactivateLast it hides the current prop, otherwise
    // it changes nothing.
    if (itemIndex < 0 && !_deactivateLast) return;
    // A prop that is already current is not restarted. From current 1, a request for 3 hides 1 and
    // shows 3; a request for -1 then hides 3 and leaves the index at -2.
    if (itemIndex == _currentIndex) return;
    DeactivateCurrentItem();
    if (itemIndex < 0) return;
    // An index past the list (a content slip) shows nothing but still counts as the shown one.
    _currentIndex = itemIndex;
    if (ComboItem* item = ItemAt(itemIndex)) item->ActivateItem();
}

void SpecialItemsActivator::DeactivateCurrentItem() {
    if (_specialItemsList.empty() || _currentIndex == c_BaseIndexValue) return;
    if (ComboItem* item = ItemAt(_currentIndex)) item->DeactivateItem();
    _currentIndex = c_BaseIndexValue;
}

void SpecialItemsActivator::DeactivateItem(int itemIndex) {
    if (itemIndex < 0 || _specialItemsList.empty()) return;
    if (ComboItem* item = ItemAt(itemIndex)) item->DeactivateItem();
}

} // namespace Brakka
