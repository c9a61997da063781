#pragma once

namespace Brakka {

struct BrakkaSave;

// The sound ranges of a well-formed save's numbers. A hand-edited or damaged file can hold a
// negative or absurd level, pass or attempt count, or a combo index outside the game's list; each
// such field is brought back into its range with one error naming it, and the rest of the save is
// kept. (Files that are not well formed at all are the save framework's business.)
namespace SaveRanges {

// Beyond this a count is not a real player's: the game would overflow adding one to it.
constexpr int kMostLevels = 1'000'000;

// How many combos the game has (the catalogue's length); 0 until the game says, and then combo
// indices have no upper limit. Setting it also corrects a record that is already loaded.
void SetComboCount(int count);
int ComboCount();

// Corrects every out-of-range field of save in place; returns how many were corrected.
int Clamp(BrakkaSave& save);

} // namespace SaveRanges

// The save framework calls this (found by argument-dependent lookup) on every record it has just
// read from its file.
void RepairLoadedRecord(BrakkaSave& save);

} // namespace Brakka
