/*
 * Fills the editor's cells from the player's sequence and unlocked combos, and carries out the
 * swaps that a drag ends in. Opening copies the sequence into the slots and then fills the
 * inventory with what is left over. During a drag, the pick, target and choose methods record the
 * cells involved; on release one of the three swap methods reads them, exchanges the combos and
 * clears what it used. Slot changes go through SetSequenceCombo so that they reach the stored
 * sequence, while inventory cells are only display.
 */
#include "combos/editor/ComboInventory.h"

#include "combos/preview/PreviewController.h"
#include "combos/preview/RvComboContainer.h"
#include "persistence/GameSaver.h"

#include <algorithm>

namespace Brakka {

bool ComboInventory::IsDragging = false;

void ComboInventory::Describe(Platform::Fields<ComboInventory>& f) {
    f.Add("_comboNameField", &ComboInventory::_comboNameField)
        .Add("_comboDataList", &ComboInventory::_comboDataList)
        .Add("_previewControler", &ComboInventory::_previewControler)
        .Add("_rvComboContainer", &ComboInventory::_rvComboContainer)
        .Add("_comboSequenceHandler", &ComboInventory::_comboSequenceHandler)
        .Add("_inventoryCells", &ComboInventory::_inventoryCells)
        .Add("_sequnceCells", &ComboInventory::_sequnceCells)
        .Add("OnInventoryOpen", &ComboInventory::OnInventoryOpen)
        .Add("OnInventoryClose", &ComboInventory::OnInventoryClose);
    f.Method("OpenInventory", &ComboInventory::OpenInventory)
        .Method("CloseInventory", &ComboInventory::CloseInventory)
        .Method("FillInventoryCells", &ComboInventory::FillInventoryCells)
        .Method("StopPreview", &ComboInventory::StopPreview);
}

void ComboInventory::Awake() {
    // The first editor to wake keeps the shared instance; a later one does not displace it.
    if (!_instance) _instance = this;
    if (RvComboContainer* shelf = _rvComboContainer.Get()) {
        // A combo unlocked from the shelf changes what the inventory must show, so the cells are
        // refilled. The listener is keyed by this, which OnDestroy uses to remove it.
        shelf->OnComboUnlcoked.AddListener([this] { FillInventoryCells(); }, this);
        _subscribed = true;
    }
}

void ComboInventory::OnDestroy() {
    if (_subscribed && _rvComboContainer) _rvComboContainer->OnComboUnlcoked.RemoveListener(this);
    // A drag cut short by the scene's end must not block the next scene's editor.
    if (_instance.Get() == this) IsDragging = false;
}

ComboSequenceHandler* ComboInventory::Handler() const {
    // A handler wired in content takes precedence over the global one.
    return _comboSequenceHandler ? _comboSequenceHandler.Get() : ComboSequenceHandler::Instance();
}

ComboSequenceCell* ComboInventory::SelectedSequenceCell() const {
    // Covers both -1 for nothing chosen and an index beyond the wired slots.
    if (_choosedIconIndex < 0 || _choosedIconIndex >= static_cast<int>(_sequnceCells.size())) return nullptr;
    return _sequnceCells[static_cast<std::size_t>(_choosedIconIndex)].Get();
}

void ComboInventory::OpenInventory() {
    ComboSequenceHandler* handler = Handler();
    if (!handler) return;
    const std::vector<int>& slots = handler->Sequence().Combos();
    for (std::size_t i = 0; i < _sequnceCells.size(); ++i) {
        // Plain SetCombo is used because the values come from the sequence and need no writing
        // back. Slots beyond its end are shown empty: with 3 stored entries and 5 cells, the last
        // two get -1.
        if (ComboSequenceCell* cell = _sequnceCells[i].Get())
            cell->SetCombo(i < slots.size() ? slots[i] : -1);
    }
    FillInventoryCells();
    _opened = true;
    OnInventoryOpen.Invoke();
}

void ComboInventory::CloseInventory() {
    ComboSequenceHandler* handler = Handler();
    // The player always fights with at least one combo.
    if (!handler || handler->Sequence().Count() <= 0) return;
    // Runs only after the count check, so there is at least one combo to move into the gaps. When
    // that check fails the editor stays open and no close event is raised.
    handler->FillEmptyCells();
    StopPreview();
    _opened = false;
    OnInventoryClose.Invoke();
}

void ComboInventory::FillInventoryCells() {
    ComboSequenceHandler* handler = Handler();
    if (!handler) return;
    std::size_t i = 0;
    for (int combo : handler->UnlockedCombos()) {
        if (i >= _inventoryCells.size()) break;
        // An equipped combo is skipped without using up a cell, since i advances only for combos
        // placed. With 0, 1, 2 and 3 unlocked and 0 and 2 equipped, cells 0 and 1 show combos 1
        // and 3.
        if (handler->Sequence().HasCombo(combo)) continue;
        if (ComboInventoryCell* cell = _inventoryCells[i].Get()) {
            cell->UnlockCell();
            cell->SetCombo(combo);
        }
        ++i;
    }
    // Clears leftovers of an earlier fill and unlocks the cells; ShowLockedPreviews then locks the
    // tail again.
    for (; i < _inventoryCells.size(); ++i) {
        if (ComboInventoryCell* cell = _inventoryCells[i].Get()) {
            cell->ClearCell();
            cell->UnlockCell();
        }
    }
    // Must come last, or the clearing loop would wipe the previews.
    ShowLockedPreviews();
}

// Relies on FillInventoryCells having checked the handler, which is used here without a test.
void ComboInventory::ShowLockedPreviews() {
    ComboSequenceHandler* handler = Handler();
    const int known = _comboDataList ? _comboDataList->ComboCount() : 0;
    // As many cells stay usable as there are combos unlocked in the save, which leaves room for
    // equipped ones to come back. A negative count is raised to 0 before the cast, which would
    // otherwise turn it into a huge index.
    const auto first = static_cast<std::size_t>(std::max(GameSaver::Save().UnlockedCombosCount(), 0));
    int combo = 1;
    for (std::size_t i = first; i < _inventoryCells.size(); ++i) {
        ComboInventoryCell* cell = _inventoryCells[i].Get();
        if (!cell) continue;
        cell->LockCell();
        // Each cell resumes after the combo found last, and the search begins at 2. With 6 known
        // combos and 0 to 2 unlocked, cells 3, 4 and 5 show combos 3, 4 and 5, and a further cell
        // shows 5 again.
        for (int c = combo + 1; c < known; ++c) {
            if (!handler->IsComboUnlocked(c)) {
                combo = c;
                break;
            }
        }
        // Past the last combo still to come, the last one found repeats.
        cell->SetCombo(combo);
    }
}

bool ComboInventory::HasCombosInInventory() {
    // While closed, the cells may be out of date, so they are refilled first. An open editor
    // already keeps them current through its swaps.
    if (!_opened) FillInventoryCells();
    // Locked previews carry a combo index too, so being non-empty is not enough to count.
    return std::any_of(_inventoryCells.begin(), _inventoryCells.end(),
                       [](const auto& cell) { return cell && !cell->IsEmpty() && !cell->Locked(); });
}

void ComboInventory::ShowPreview(int index) {
    // The running combo is stopped before the next preview starts. If no name is found for the
    // index, the name field keeps its text.
    if (_previewControler) _previewControler->StopCombo();
    const std::string* name = _comboDataList ? _comboDataList->GetNameByComboIndex(index) : nullptr;
    if (_comboNameField && name) _comboNameField->SetText(*name);
    if (_previewControler) _previewControler->ShowPreview(index, false);
}

void ComboInventory::StopPreview() {
    if (_previewControler) _previewControler->StopPreview();
    if (_comboNameField) _comboNameField->SetText("combo name here");
}

void ComboInventory::RemoveRvPreview() {
    if (_rvComboContainer) _rvComboContainer->RemoveCurrentPreview();
}

void ComboInventory::PickInventoryCell(ComboInventoryCell* cell) {
    _pickedInventoryCell = cell;
    RemoveRvPreview();
    // Lights up the slots as possible destinations; AddComboInSequenceCell turns them off again.
    for (const auto& slot : _sequnceCells) {
        if (slot) slot->Highlight(true);
    }
}

void ComboInventory::PickSequenceCell(ComboSequenceCell* cell) {
    // An empty slot has nothing to carry, so the earlier pick and the shelf's preview are left
    // alone.
    if (!cell || cell->IsEmpty()) return;
    _pickedSequenceCell = cell;
    RemoveRvPreview();
}

void ComboInventory::SelectTargetInventoryCell(ComboInventoryCell* cell) {
    // A locked preview is no place to put an equipped combo.
    if (cell && cell->Locked()) return;
    _targetInventoryCell = cell;
}

void ComboInventory::ClearSelectedInventoryCell(ComboInventoryCell* sender) {
    // Clears only if the sender is still the target, so a late leave from one cell cannot erase
    // another that has become the target since.
    if (_targetInventoryCell.Get() == sender) _targetInventoryCell = nullptr;
}

void ComboInventory::ClearSelectedSequenceCell(ComboSequenceCell* sender) {
    if (_targetSequenceCell.Get() == sender) _targetSequenceCell = nullptr;
}

void ComboInventory::ClearTempInventoryCells() {
    _pickedInventoryCell = nullptr;
    _targetInventoryCell = nullptr;
}

void ComboInventory::ClearTempSequenceCells() {
    _pickedSequenceCell = nullptr;
    _targetSequenceCell = nullptr;
}

bool ComboInventory::AddComboInSequenceCell() {
    // The highlight goes off before any check, so a release outside the slots ends it too.
    for (const auto& slot : _sequnceCells) {
        if (slot) slot->Highlight(false);
    }
    ComboSequenceCell* slot = SelectedSequenceCell();
    ComboInventoryCell* picked = _pickedInventoryCell.Get();
    if (!slot || !picked) return false;
    // Saved first because the next line overwrites the picked cell. With 7 picked and 4 in the
    // slot, the cell ends with 4 and the slot with 7; an empty slot leaves the inventory cell
    // empty.
    const int combo = picked->CurrentCombo();
    picked->SetCombo(slot->CurrentCombo());
    slot->SetSequenceCombo(combo);
    ClearTempInventoryCells();
    // Resetting the choice keeps a later release from reusing this slot.
    _choosedIconIndex = -1;
    return true;
}

void ComboInventory::PlaceInInventoryCell(ComboSequenceCell* sequenceCell) {
    ComboInventoryCell* target = _targetInventoryCell.Get();
    if (!sequenceCell || !target) return;
    const int combo = sequenceCell->CurrentCombo();
    // The slot takes the target's combo, or -1 from an empty cell, which unequips the slot's combo
    // without a replacement.
    sequenceCell->SetSequenceCombo(target->CurrentCombo());
    target->SetCombo(combo);
    ClearTempInventoryCells();
    ClearTempSequenceCells();
}

void ComboInventory::ReplaceInSequence() {
    ComboSequenceCell* target = _targetSequenceCell.Get();
    ComboSequenceCell* picked = _pickedSequenceCell.Get();
    // Dropping a slot on itself changes nothing and stores nothing.
    if (!target || !picked || target == picked) return;
    const int combo = picked->CurrentCombo();
    picked->SetSequenceCombo(target->CurrentCombo());
    // Both sides are slots, so both go through SetSequenceCombo; updating just one would leave a
    // combo stored twice and the other lost.
    target->SetSequenceCombo(combo);
    ClearTempSequenceCells();
}

// Looks at the cells, not the stored sequence, so the answer reflects what was last shown. Passing
// -1 asks whether some slot is empty.
bool ComboInventory::IsInRotation(int index) const {
    return std::any_of(_sequnceCells.begin(), _sequnceCells.end(),
                       [index](const auto& cell) { return cell && cell->CurrentCombo() == index; });
}

ComboInventoryCell* ComboInventory::GetEmptyInventoryCell() const {
    for (const auto& cell : _inventoryCells) {
        // Previews set by ShowLockedPreviews hold an index of at least 1, so they are passed over.
        // The first match in list order wins.
        if (cell && cell->IsEmpty()) return cell.Get();
    }
    return nullptr;
}

bool ComboInventory::HasEmptySequenceCells() const {
    // True only when no wired slot holds a combo: a single filled slot makes it false, and an
    // empty list gives true.
    return std::all_of(_sequnceCells.begin(), _sequnceCells.end(),
                       [](const auto& cell) { return !cell || cell->IsEmpty(); });
}

} // namespace Brakka
