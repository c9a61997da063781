#pragma once

#include "platform/core/Fields.h"

#include <vector>

namespace Brakka {

// The equipped combos, one combo index per slot (-1 marks an empty slot), played in order and
// round again. Playing assumes the filled slots are packed at the front; the editor packs them.
class ComboSequence {
public:
    ComboSequence() = default;
    explicit ComboSequence(int size);

    std::vector<int>& Combos() { return _combos; }
    const std::vector<int>& Combos() const { return _combos; }
    int Count() const { return _count; }
    int Size() const { return static_cast<int>(_combos.size()); }
    int CurrentComboIndex() const { return _currentComboIndex; }

    bool HasCombo(int comboIndex) const;
    // The first empty slot, or the last slot when none is empty.
    int GetPosition() const;

    // Moves to the next filled slot (wrapping) and returns its combo.
    int GetCombo();
    // A combo from a random filled slot; the current slot stays.
    int GetRandom() const;
    void IncreaseIndex();

    void InsertInRotation(int comboIndex, int positionInRotation);
    void AddToRotation(int comboIndex, int positionInRotation);
    void AddToRotation(int comboIndex);
    void ForceInsert(int comboIndex, int positionInRotation);
    bool RemoveFromRotation(int positionInRotation);
    void ForceClear();
    void FillEmptyLeftCells() { MoveLeft(); }
    void MoveLeft();
    void CalculateCount();

    static void Describe(Platform::Fields<ComboSequence>& f) {
        f.Add("_combos", &ComboSequence::_combos);
        f.Add("_count", &ComboSequence::_count);
        f.Add("_currentComboIndex", &ComboSequence::_currentComboIndex);
    }

    std::vector<int> _combos;
    int _count = 0;
    int _currentComboIndex = -1;
};

} // namespace Brakka
