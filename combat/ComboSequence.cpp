/*
 * Keeps a fixed number of combo slots and walks through the filled ones in a loop. Edits write to
 * a slot and then recount, and playback uses that count as its wrap limit, so it reads only the
 * first slots. Removing a combo can leave a gap, which MoveLeft() must close before playing.
 */
#include "combat/ComboSequence.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <string>

namespace Brakka {

// A negative size becomes 0, as the cast would otherwise turn it into a huge slot count.
ComboSequence::ComboSequence(int size) : _combos(static_cast<std::size_t>(std::max(size, 0)), -1) {}

bool ComboSequence::HasCombo(int comboIndex) const {
    return std::find(_combos.begin(), _combos.end(), comboIndex) != _combos.end();
}

int ComboSequence::GetPosition() const {
    auto it = std::find(_combos.begin(), _combos.end(), -1);
    return it != _combos.end() ? static_cast<int>(it - _combos.begin()) : Size() - 1;
}

// With three combos the index runs 0, 1, 2, 0. A count of zero brings it back to 0.
void ComboSequence::IncreaseIndex() {
    ++_currentComboIndex;
    if (_currentComboIndex >= _count) _currentComboIndex = 0;
}

int ComboSequence::GetCombo() {
    IncreaseIndex();
    if (_combos.empty()) return -1;
    return _combos[static_cast<std::size_t>(_currentComboIndex)];
}

int ComboSequence::GetRandom() const {
    if (_combos.empty()) return -1;
    return _combos[static_cast<std::size_t>(Platform::Random::Range(0, _count))];
}

void ComboSequence::InsertInRotation(int comboIndex, int positionInRotation) {
    // A slot outside the sequence comes from a damaged save or a caller's mistake: say so and
    // leave the sequence as it was, rather than end the game.
    if (positionInRotation < 0 || positionInRotation >= Size()) {
        Platform::Log::Error("ComboSequence: slot " + std::to_string(positionInRotation) +
                             " is outside the " + std::to_string(Size()) + " slots; combo " +
                             std::to_string(comboIndex) + " not inserted");
        return;
    }
    _combos[static_cast<std::size_t>(positionInRotation)] = comboIndex;
    CalculateCount();
}

// Ignores a slot out of range silently, whereas InsertInRotation() logs an error.
void ComboSequence::AddToRotation(int comboIndex, int positionInRotation) {
    if (positionInRotation >= 0 && positionInRotation < Size())
        InsertInRotation(comboIndex, positionInRotation);
}

// A full sequence loses its last combo: adding 9 to [4, 7, 2] gives [4, 7, 9].
void ComboSequence::AddToRotation(int comboIndex) {
    if (_combos.empty()) return;
    InsertInRotation(comboIndex, GetPosition());
}

void ComboSequence::ForceInsert(int comboIndex, int positionInRotation) {
    InsertInRotation(comboIndex, positionInRotation);
}

bool ComboSequence::RemoveFromRotation(int positionInRotation) {
    if (positionInRotation < 0 || positionInRotation >= Size()) return false;
    _combos[static_cast<std::size_t>(positionInRotation)] = -1;
    CalculateCount();
    return true;
}

void ComboSequence::ForceClear() {
    std::fill(_combos.begin(), _combos.end(), -1);
    _count = 0;
}

// Pulls the next filled slot into each gap, keeping the order: [-1, 3, -1, 5] becomes [3, -1, -1,
// 5], then [3, 5, -1, -1]. The number of filled slots stays the same, so no recount is needed.
void ComboSequence::MoveLeft() {
    for (std::size_t i = 0; i + 1 < _combos.size(); ++i) {
        if (_combos[i] != -1) continue;
        for (std::size_t j = i + 1; j < _combos.size(); ++j) {
            if (_combos[j] >= 0) {
                _combos[i] = _combos[j];
                _combos[j] = -1;
                break;
            }
        }
    }
}

void ComboSequence::CalculateCount() {
    _count = static_cast<int>(std::count_if(_combos.begin(), _combos.end(), [](int c) { return c >= 0; }));
}

} // namespace Brakka
