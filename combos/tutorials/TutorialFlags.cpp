/*
 * Reads and sets completion flags through pointers to members, so one pair of functions serves the
 * different lessons.
 */
#include "combos/tutorials/TutorialFlags.h"

#include "persistence/GameSaver.h"

namespace Brakka::TutorialFlags {

bool IsSet(bool TutorialsInfo::*flag) {
    return GameSaver::Save().Tutorials.*flag;
}

void Set(bool TutorialsInfo::*flag) {
    bool& value = GameSaver::Save().Tutorials.*flag;
    if (value) return;
    value = true;
    GameSaver::SaveChanged();
}

} // namespace Brakka::TutorialFlags
