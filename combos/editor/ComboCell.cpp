/*
 * Keeps a cell's combo index and its icon image in step, and adds locking for inventory cells and
 * writing through to the player's sequence for sequence cells. SetCombo changes only what is
 * shown; SetSequenceCombo also stores it.
 */
#include "combos/editor/ComboCell.h"

#include "combat/combos/ComboSequenceHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Sprite.h"

namespace Brakka {

void ComboCell::SetCombo(int comboIndex) {
    _currentComboIndex = comboIndex;
    // A dragged icon may be off centre, so a new combo starts at the cell's origin.
    if (_comboIconImage) _comboIconImage->GetTransform().SetLocalPosition({0, 0, 0});
    UpdateIcon();
}

void ComboCell::UpdateIcon() {
    if (!_comboIconImage) return;
    // An empty cell only hides the image; the old sprite stays until a later combo replaces it.
    if (_currentComboIndex < 0) {
        _comboIconImage->SetEnabled(false);
        return;
    }
    Platform::Sprite* icon =
        _comboDataList ? _comboDataList->GetIconByComboIndex(_currentComboIndex) : nullptr;
    // The catalogue owns its sprites; the image shares them.
    _comboIconImage->SetSprite(icon ? std::shared_ptr<Platform::Sprite>(_comboDataList, icon) : nullptr);
    _comboIconImage->SetEnabled(true);
}

void ComboInventoryCell::LockCell() {
    SetLocked(true);
}

void ComboInventoryCell::UnlockCell() {
    SetLocked(false);
}

void ComboInventoryCell::SetLocked(bool locked) {
    // A locked icon stops receiving the pointer, so a press cannot start a drag on it.
    if (_comboIconImage) _comboIconImage->SetRaycastTarget(!locked);
    if (_lockIcon) _lockIcon->SetActive(locked);
    _locked = locked;
}

void ComboSequenceCell::SetSequenceCombo(int comboIndex) {
    SetCombo(comboIndex);
    ComboSequenceHandler* handler = ComboSequenceHandler::Instance();
    if (!handler) {
        Platform::Log::Error("ComboSequenceCell on '" + GetGameObject().GetName() +
                             "': there is no player combo sequence to write slot " +
                             std::to_string(_cellIndex));
        return;
    }
    // With -1 the slot is written as empty, so this path also serves removal. Without a handler
    // the cell shows the change but nothing is stored.
    handler->ForceInsert(comboIndex, _cellIndex, true);
}

} // namespace Brakka
