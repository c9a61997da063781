#pragma once

#include "persistence/TutorialsInfo.h"

namespace Brakka {

// The editor tutorials' part of the save record, checked against the tutorials the game has.
// The tutorials run in order, so a sound record marks a first run of them done and points
// CurrentInventoryTutorial (one-based) at the first one not done. A hand-edited or damaged
// record is brought to that form with one error per field corrected: a tutorial not marked done
// is taught (again), so none is skipped and none can be left that never runs.
namespace InventoryTutorialRecord {

// A record without completion flags (a new save) starts at tutorial 1 with every flag false;
// any other is repaired. Returns true when the record changed and must be saved.
bool Prepare(TutorialsInfo& tutorials, int tutorialCount);

} // namespace InventoryTutorialRecord

} // namespace Brakka
