/*
 * Turns pointer events on an icon into a press, a carry and a drop, and lets derived classes
 * decide what the drop means for the combos. Pointer down takes a hold shared through
 * ComboInventory::IsDragging, begin drag lifts the icon onto the drag parent, and end drag puts it
 * back in its cell. The icon itself always returns: a successful drop swaps the combo indices of
 * two cells, not their icon objects.
 */
#include "combos/editor/IconDragManager.h"

#include "combos/editor/ComboInventory.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void IconDragManager::OnPointerDown(Platform::PointerEventData& /*event*/) {
    if (!ComboInventory::IsDragging) {
        Platform::Transform& t = GetTransform();
        // Saved before the change and only when taking the hold, so the grown scale is not
        // mistaken for the base.
        _baseScale = t.GetLocalScale();
        // The new scale starts from one, not from the base: with a base of 0.8 and a _scaleChange
        // of 1.5, it becomes 1.5.
        t.SetLocalScale(Platform::Vector3{1, 1, 1} * _scaleChange);
        if (ComboInventory* editor = ComboInventory::Instance(); editor && _cell)
            editor->ShowPreview(_cell->CurrentCombo());
        ComboInventory::IsDragging = true;
        _holding = true;
        // The drop areas below the icon must see the pointer.
        if (_image) _image->SetRaycastTarget(false);
    }
    PointerDownStep();
}

void IconDragManager::OnPointerUp(Platform::PointerEventData& /*event*/) {
    // Only the icon that took the hold lets it go: another finger's icon never grew.
    if (_holding) {
        GetTransform().SetLocalScale(_baseScale);
        ComboInventory::IsDragging = false;
        _holding = false;
        if (_image) _image->SetRaycastTarget(true);
    }
    PointerUpStep();
}

void IconDragManager::OnBeginDrag(Platform::PointerEventData& /*event*/) {
    // Only the icon that holds the drag may be lifted; without a drag parent it stays in its cell.
    if (!_holding || !_dragParent) return;
    Platform::Transform* parent = GetTransform().GetParent();
    _parent = parent ? &parent->GetGameObject() : nullptr;
    GetTransform().SetParent(&_dragParent->GetTransform(), true);
    // Kept apart from _holding, which pointer up clears, so an end of drag arriving after it still
    // brings the icon home.
    _carried = true;
}

void IconDragManager::OnDrag(Platform::PointerEventData& event) {
    if (!_carried) return;
    Platform::Transform& t = GetTransform();
    // Only x and y follow the pointer; z is kept so that the icon's depth does not change.
    _newPos = {event.position.x, event.position.y, t.GetPosition().z};
    t.SetPosition(_newPos);
}

void IconDragManager::OnEndDrag(Platform::PointerEventData& /*event*/) {
    if (!_carried) return;
    _carried = false;
    if (_parent) GetTransform().SetParent(&_parent->GetTransform(), false);
    // Done after the reparenting, because a local position counts from the current parent.
    GetTransform().SetLocalPosition({0, 0, 0});
}

void IconDragManager::OnDestroy() {
    // If the icon goes away in mid-hold, no pointer up will release the flag, and other icons
    // could not be pressed.
    if (_holding) ComboInventory::IsDragging = false;
}

void InventoryIconDragManager::PointerDownStep() {
    if (ComboInventory* editor = ComboInventory::Instance())
        editor->PickInventoryCell(dynamic_cast<ComboInventoryCell*>(_cell.Get()));
}

void InventoryIconDragManager::PointerUpStep() {
    if (ComboInventory* editor = ComboInventory::Instance()) editor->AddComboInSequenceCell();
}

void TutorialInventoryIconDragManager::PointerUpStep() {
    ComboInventory* editor = ComboInventory::Instance();
    // The event fires only for a completed swap, so a missed drop does not count as success.
    if (editor && editor->AddComboInSequenceCell()) OnSuccessfulDrag.Invoke();
}

void SequenceIconDragManager::PointerDownStep() {
    ComboInventory* editor = ComboInventory::Instance();
    auto* cell = dynamic_cast<ComboSequenceCell*>(_cell.Get());
    if (!editor || !cell) return;
    // The slot's own index becomes the chosen one, so SelectedSequenceCell names the slot being
    // dragged. An empty slot is chosen too, but PickSequenceCell ignores it.
    editor->ChooseSequenceCell(cell->CellIndex());
    editor->PickSequenceCell(cell);
}

void SequenceIconDragManager::PointerUpStep() {
    ComboInventory* editor = ComboInventory::Instance();
    auto* cell = dynamic_cast<ComboSequenceCell*>(_cell.Get());
    if (!editor || !cell) return;
    // An inventory target takes precedence over a slot target. With neither, the sequence stays as
    // it was and the icon just returns.
    if (editor->HasTargetInventoryCell())
        editor->PlaceInInventoryCell(cell);
    else if (editor->HasTargetSequenceCell())
        editor->ReplaceInSequence();
}

} // namespace Brakka
