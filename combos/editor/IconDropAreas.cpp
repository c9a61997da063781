/*
 * Turns pointer enter and exit events on an inventory cell or a sequence slot into the editor's
 * current drop target. Entering sets the target, and leaving clears it by naming the cell being
 * left. Without an editor instance the handlers do nothing.
 */
#include "combos/editor/IconDropAreas.h"

#include "combos/editor/ComboInventory.h"

namespace Brakka {

void IconDropToInventoryManager::OnPointerEnter(Platform::PointerEventData& /*event*/) {
    if (ComboInventory* editor = ComboInventory::Instance())
        editor->SelectTargetInventoryCell(_inventoryCell.Get());
}

void IconDropToInventoryManager::OnPointerExit(Platform::PointerEventData& /*event*/) {
    if (ComboInventory* editor = ComboInventory::Instance())
        editor->ClearSelectedInventoryCell(_inventoryCell.Get());
}

void IconDropToSequenceManager::OnPointerEnter(Platform::PointerEventData& /*event*/) {
    ComboInventory* editor = ComboInventory::Instance();
    if (!editor || !_rotationCell) return;
    editor->ChooseSequenceCell(_rotationCell->CellIndex());
    editor->SelectTargetSequenceCell(_rotationCell.Get());
}

void IconDropToSequenceManager::OnPointerExit(Platform::PointerEventData& /*event*/) {
    ComboInventory* editor = ComboInventory::Instance();
    if (!editor || !_rotationCell) return;
    // A slot whose index is -1 is only cleared as target; one with index 2 is unchecked as well.
    if (_rotationCell->CellIndex() != -1) editor->UncheckSequenceCell(_rotationCell->CellIndex());
    editor->ClearSelectedSequenceCell(_rotationCell.Get());
}

} // namespace Brakka
