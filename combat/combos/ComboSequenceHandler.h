/*
 * Gives ComboManager the index for a new combo and controls changes to the slots it comes from.
 * Both AddComboInRotation overloads require an unlocked combo, while ForceInsert checks the slot
 * alone. Awake builds the sequence, so it has to run before the other calls.
 */
#pragma once

#include "combat/ComboSequence.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"

#include <vector>

namespace Brakka {

// Owns a fighter's combo sequence and, for the player, the unlocked combos; the player's one keeps
// both in the save record and is the static Instance.
class ComboSequenceHandler : public Platform::Component {
public:
    // Null until a handler with _playerHandler set has run Awake.
    static ComboSequenceHandler* Instance() { return _instance.Get(); }

    int SequenceSize() const { return _sequenceSize; }
    // Edits made through this reference aren't stored until Save is called.
    ComboSequence& Sequence() { return _sequence; }
    const std::vector<int>& UnlockedCombos() const { return _unlockedCombos; }
    int UnlockedComboCount() const { return static_cast<int>(_unlockedCombos.size()); }

    int GetCombo();
    bool UnlockCombo(int index);
    bool IsComboUnlocked(int index) const;
    bool IsComboInSequence(int index) const { return _sequence.HasCombo(index); }
    void AddComboInRotation(int comboIndex);
    void AddComboInRotation(int comboIndex, int positionInRotation);
    void ForceInsert(int comboIndex, int positionInRotation, bool needToSave);
    void ClearSequence(bool needToSave);
    bool RemoveFromRotationAtIndex(int index);
    void FillEmptyCells();
    void Save();

    void Awake() override;
    static void Describe(Platform::Fields<ComboSequenceHandler>& f);
    static void Validate(ComboSequenceHandler& c, Platform::LoadContext& ctx);

    int _sequenceSize = 3;
    bool _randomize = false;
    // When set, Awake loads the save record and Save may write to it.
    bool _playerHandler = false;

private:
    void Initialize();
    void SetUpFromSave();

    static inline Platform::Ref<ComboSequenceHandler> _instance;
    ComboSequence _sequence;
    std::vector<int> _unlockedCombos;
};

} // namespace Brakka
