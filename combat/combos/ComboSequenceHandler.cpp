/*
 * Restores the player's unlocked combos and slots from the save record at Awake, hands out combos
 * from the sequence, and writes slot edits back. The edits change _sequence first and then go
 * through Save, which copies all slots into the record. UnlockCombo changes the in-memory list
 * alone.
 */
#include "combat/combos/ComboSequenceHandler.h"

#include "combat/ContentChecks.h"
#include "persistence/GameSaver.h"
#include "platform/core/ContentLimits.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace Brakka {

void ComboSequenceHandler::Validate(ComboSequenceHandler& c, Platform::LoadContext& ctx) {
    Platform::ContentLimits::RequireCount(ctx, "_sequenceSize", c._sequenceSize);
}

void ComboSequenceHandler::Describe(Platform::Fields<ComboSequenceHandler>& f) {
    f.Add("_sequenceSize", &ComboSequenceHandler::_sequenceSize)
        .Add("_randomize", &ComboSequenceHandler::_randomize)
        .Add("_playerHandler", &ComboSequenceHandler::_playerHandler);
    f.Method("FillEmptyCells", &ComboSequenceHandler::FillEmptyCells);
}

void ComboSequenceHandler::Awake() {
    Initialize();
    if (_playerHandler) SetUpFromSave();
}

void ComboSequenceHandler::Initialize() {
    // The first player handler becomes the instance; a later one leaves it in place while it still
    // resolves.
    if (_playerHandler && !_instance) _instance = this;
    _unlockedCombos.clear();
    // A negative size is treated as 0, giving a sequence without slots.
    _sequence = ComboSequence(std::max(_sequenceSize, 0));
}

void ComboSequenceHandler::SetUpFromSave() {
    BrakkaSave& save = GameSaver::Save();
    if (save.UnlockedCombos.empty()) {
        // First run: combo 0 is unlocked and equipped.
        UnlockCombo(0);
        // Combo 0 is unlocked first because AddComboInRotation refuses a locked one. The list is
        // copied before that call because its Save fills in the rotation alone.
        save.UnlockedCombos = _unlockedCombos;
        AddComboInRotation(0);
        return;
    }
    for (int index : save.UnlockedCombos)
        UnlockCombo(index);
    const auto& saved = save.CombosInRotation;
    if (static_cast<int>(saved.size()) > _sequence.Size()) {
        Platform::Log::Error("save record, CombosInRotation: " + std::to_string(saved.size()) +
                             " slots saved but the sequence has " + std::to_string(_sequence.Size()) +
                             "; the extra slots are ignored");
    }
    // With 5 saved slots and a sequence of 3, slots 0 to 2 are restored.
    const int count = std::min(static_cast<int>(saved.size()), _sequence.Size());
    for (int p = 0; p < count; ++p) {
        const int combo = saved[static_cast<std::size_t>(p)];
        // The value -1 is accepted and passed on; lower values are skipped without stopping the
        // load.
        if (combo < -1) {
            Platform::Log::Error("save record, CombosInRotation[" + std::to_string(p) + "]: combo index " +
                                 std::to_string(combo) + " is not valid; the slot stays empty");
            continue;
        }
        // Goes straight to the sequence, so loading doesn't trigger a save for each slot.
        _sequence.ForceInsert(combo, p);
    }
}

int ComboSequenceHandler::GetCombo() {
    return _randomize ? _sequence.GetRandom() : _sequence.GetCombo();
}

bool ComboSequenceHandler::UnlockCombo(int index) {
    if (IsComboUnlocked(index)) return false;
    _unlockedCombos.push_back(index);
    return true;
}

bool ComboSequenceHandler::IsComboUnlocked(int index) const {
    return std::find(_unlockedCombos.begin(), _unlockedCombos.end(), index) != _unlockedCombos.end();
}

void ComboSequenceHandler::AddComboInRotation(int comboIndex) {
    // A full sequence refuses the combo, and nothing is saved.
    if (!IsComboUnlocked(comboIndex) || _sequence.Count() >= _sequence.Size()) return;
    _sequence.AddToRotation(comboIndex);
    Save();
}

void ComboSequenceHandler::AddComboInRotation(int comboIndex, int positionInRotation) {
    if (!IsComboUnlocked(comboIndex)) return;
    _sequence.AddToRotation(comboIndex, positionInRotation);
    Save();
}

// Unlike AddComboInRotation, this doesn't ask whether the combo is unlocked. With needToSave false
// a caller can make several changes and store them with one Save.
void ComboSequenceHandler::ForceInsert(int comboIndex, int positionInRotation, bool needToSave) {
    if (positionInRotation < 0 || positionInRotation >= _sequence.Size()) {
        Platform::Log::Error("ComboSequenceHandler.ForceInsert: slot " + std::to_string(positionInRotation) +
                             " is outside the " + std::to_string(_sequence.Size()) + " slots");
        return;
    }
    _sequence.ForceInsert(comboIndex, positionInRotation);
    if (needToSave) Save();
}

void ComboSequenceHandler::ClearSequence(bool needToSave) {
    _sequence.ForceClear();
    if (needToSave) Save();
}

bool ComboSequenceHandler::RemoveFromRotationAtIndex(int index) {
    // The result is kept across Save, which runs whether or not a slot was removed.
    const bool removed = _sequence.RemoveFromRotation(index);
    Save();
    return removed;
}

void ComboSequenceHandler::FillEmptyCells() {
    _sequence.MoveLeft();
    Save();
}

void ComboSequenceHandler::Save() {
    // Handlers of other fighters stop here, so their sequences don't overwrite the player's saved
    // rotation.
    if (!_playerHandler) return;
    GameSaver::Save().CombosInRotation = _sequence.Combos();
    GameSaver::SaveChanged();
}

} // namespace Brakka
