#pragma once

#include "persistence/TutorialsInfo.h"

namespace Brakka::TutorialFlags {

// One completion flag of the save's tutorials, read from the save record.
bool IsSet(bool TutorialsInfo::*flag);
// Sets the flag and writes the save at once, so that a tutorial once done stays done whatever
// happens next; does nothing when the flag is set already.
void Set(bool TutorialsInfo::*flag);

} // namespace Brakka::TutorialFlags
