/*
 * Corrects a save record in place and logs an error for each correction. RepairLoadedRecord
 * applies Clamp to a record just read; SetComboCount applies it again to a loaded record, because
 * combo indices checked before the count was known had no upper limit.
 */
#include "persistence/SaveRanges.h"

#include "persistence/BrakkaSave.h"
#include "persistence/GameSaver.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Brakka::SaveRanges {

namespace {
int& KnownComboCount() {
    static int count = 0;
    return count;
}

void Report(const std::string& field, long long was, const std::string& now) {
    Platform::Log::Error("save record, " + field + ": " + std::to_string(was) + " is out of range; " + now);
}

// Counts and indices of levels: 0 to kMostLevels.
int ClampCount(const std::string& field, int& value) {
    // A value of -3 becomes 0 and 2,000,000 becomes 1,000,000; either returns 1, which Clamp adds
    // to its total.
    const int clamped = std::clamp(value, 0, kMostLevels);
    if (clamped == value) return 0;
    Report(field, value, "using " + std::to_string(clamped));
    value = clamped;
    return 1;
}

bool ComboInList(int index) {
    const int count = KnownComboCount();
    // With a count of 12, index 11 is accepted and 12 is not; with a count of 0, any index from 0
    // up is accepted.
    return index >= 0 && (count <= 0 || index < count);
}

// A list of owned combos: entries outside the game's list are dropped.
int DropUnknownCombos(const std::string& field, std::vector<int>& combos) {
    int corrected = 0;
    for (std::size_t i = 0; i < combos.size(); ++i) {
        if (ComboInList(combos[i])) continue;
        Report(field + "[" + std::to_string(i) + "]", combos[i], "the combo is dropped");
        ++corrected;
    }
    // Erasing waits until the loop is done, so the reported positions are those of the list as it
    // was loaded.
    std::erase_if(combos, [](int index) { return !ComboInList(index); });
    return corrected;
}

// The equipped slots: -1 is an empty slot; any other index outside the list empties its slot.
int EmptyUnknownSlots(const std::string& field, std::vector<int>& slots) {
    int corrected = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == -1 || ComboInList(slots[i])) continue;
        Report(field + "[" + std::to_string(i) + "]", slots[i], "the slot is left empty");
        // Overwritten rather than erased, so the other slots keep their positions: with a count of
        // 12, [3, 40, 5] becomes [3, -1, 5].
        slots[i] = -1;
        ++corrected;
    }
    return corrected;
}
} // namespace

void SetComboCount(int count) {
    KnownComboCount() = std::max(count, 0);
    // IsLoaded is asked first because Save() would otherwise load or create the record here. The
    // file is rewritten only when something was corrected.
    if (GameSaver::IsLoaded() && Clamp(GameSaver::Save()) > 0) GameSaver::SaveChanged();
}

int ComboCount() {
    return KnownComboCount();
}

int Clamp(BrakkaSave& save) {
    LevelInfo& info = save.LevelInfo;
    int corrected = ClampCount("LevelInfo.Level", info.Level);
    corrected += ClampCount("LevelInfo.PassThrough", info.PassThrough);
    corrected += ClampCount("LevelInfo.BonusLevelsPassed", info.BonusLevelsPassed);
    corrected += ClampCount("LevelInfo.AttemptsCount", info.AttemptsCount);
    corrected += DropUnknownCombos("UnlockedCombos", save.UnlockedCombos);
    corrected += DropUnknownCombos("UnlockedRvInventoryCombos", save.UnlockedRvInventoryCombos);
    corrected += EmptyUnknownSlots("CombosInRotation", save.CombosInRotation);
    return corrected;
}

} // namespace Brakka::SaveRanges

namespace Brakka {
void RepairLoadedRecord(BrakkaSave& save) {
    SaveRanges::Clamp(save);
}
} // namespace Brakka
