/*
 * Holds the editor's cells and the short-lived state of a drag, and offers the operations that
 * drag handlers call on it. A press records a picked cell, hovering records a target cell or a
 * chosen slot index, and release calls the matching swap. References to cells are kept separately
 * for inventory and sequence, so each kind of move can be cleared without touching the other.
 */
#pragma once

#include "combat/combos/ComboDataList.h"
#include "combat/combos/ComboSequenceHandler.h"
#include "combos/editor/ComboCell.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace Brakka {

// Declared only by name, as the references below suffice here; the source file includes the full
// types it calls into.
class PreviewController;
class RvComboContainer;

using PickedComboEvent = Platform::WiredEvent<int>;

// The combo editor: the equipped sequence's slots above, the inventory below. A drop swaps the
// combos of the two cells involved; every slot change is saved at once, and closing packs the
// sequence to the front.
class ComboInventory : public Platform::Component {
public:
    static ComboInventory* Instance() { return _instance.Get(); }
    // Shared by all icons so that one drag runs at a time. The icon that sets it must clear it,
    // and OnDestroy clears it for the current instance.
    static bool IsDragging;

    // Turns true only after the cells are filled, and stays true when CloseInventory refuses to
    // close.
    bool Opened() const { return _opened; }
    ComboSequenceCell* SelectedSequenceCell() const;
    int ChoosedSequenceCellIndex() const { return _choosedIconIndex; }
    bool HasTargetSequenceCell() const { return _targetSequenceCell.Get() != nullptr; }
    bool HasTargetInventoryCell() const { return _targetInventoryCell.Get() != nullptr; }
    const std::vector<Platform::Ref<ComboInventoryCell>>& InventoryCells() const { return _inventoryCells; }
    const std::vector<Platform::Ref<ComboSequenceCell>>& SequenceCells() const { return _sequnceCells; }

    void OpenInventory();
    void CloseInventory();
    void FillInventoryCells();
    bool HasCombosInInventory();
    void ShowPreview(int index);
    void StopPreview();

    void PickInventoryCell(ComboInventoryCell* cell);
    void PickSequenceCell(ComboSequenceCell* cell);
    void ChooseSequenceCell(int index) { _choosedIconIndex = index; }
    void UncheckSequenceCell(int index) {
        // Ignores a slot that is no longer the chosen one, so leaving slot 2 after entering slot 3
        // keeps 3 chosen.
        if (_choosedIconIndex == index) _choosedIconIndex = -1;
    }
    void SelectTargetInventoryCell(ComboInventoryCell* cell);
    // Takes empty slots as well, so a combo can be moved to a free place in the sequence.
    void SelectTargetSequenceCell(ComboSequenceCell* cell) { _targetSequenceCell = cell; }
    void ClearSelectedInventoryCell(ComboInventoryCell* sender);
    void ClearSelectedSequenceCell(ComboSequenceCell* sender);
    void ClearTempInventoryCells();
    void ClearTempSequenceCells();

    // Returns true only if a swap took place, which lets the tutorial drag tell success from a
    // missed drop.
    bool AddComboInSequenceCell();
    void PlaceInInventoryCell(ComboSequenceCell* sequenceCell);
    void ReplaceInSequence();

    bool IsInRotation(int index) const;
    ComboInventoryCell* GetEmptyInventoryCell() const;
    bool HasEmptySequenceCells() const;

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<ComboInventory>& f);

    Platform::Ref<Platform::Text> _comboNameField;
    // Shared ownership keeps the catalogue alive for as long as the editor uses it.
    std::shared_ptr<ComboDataList> _comboDataList;
    Platform::Ref<PreviewController> _previewControler;
    Platform::Ref<RvComboContainer> _rvComboContainer;
    Platform::Ref<ComboSequenceHandler> _comboSequenceHandler;
    std::vector<Platform::Ref<ComboInventoryCell>> _inventoryCells;
    // A slot's position in this list is what _choosedIconIndex refers to, while the cell's own
    // _cellIndex decides where it is stored; the two must agree.
    std::vector<Platform::Ref<ComboSequenceCell>> _sequnceCells;
    Platform::WiredEvent<> OnInventoryOpen;
    Platform::WiredEvent<> OnInventoryClose;

private:
    ComboSequenceHandler* Handler() const;
    void RemoveRvPreview();
    void ShowLockedPreviews();

    static inline Platform::Ref<ComboInventory> _instance;
    // -1 means no slot is chosen.
    int _choosedIconIndex = -1;
    // Picked cells are where a drag started, target cells where it would end; null means none.
    Platform::Ref<ComboInventoryCell> _pickedInventoryCell;
    Platform::Ref<ComboInventoryCell> _targetInventoryCell;
    Platform::Ref<ComboSequenceCell> _pickedSequenceCell;
    Platform::Ref<ComboSequenceCell> _targetSequenceCell;
    bool _opened = false;
    // Remembers that Awake added the listener, so OnDestroy removes only what was added.
    bool _subscribed = false;
};

} // namespace Brakka
