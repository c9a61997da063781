/*
 * Executes the target timer when the saved PassThrough exactly equals the configured level and the
 * upgrade flag is unset; TutorialCompleted sets that flag, after which checks return at once.
 */
#include "combos/tutorials/ShowUpgradeTutorialOnLevel.h"

#include "combos/tutorials/TutorialFlags.h"
#include "persistence/GameSaver.h"

namespace Brakka {

void ShowUpgradeTutorialOnLevel::CheckLevel() {
    if (TutorialFlags::IsSet(&TutorialsInfo::UpgradeTutorialComplete)) return;
    if (GameSaver::Save().LevelInfo.PassThrough != _levelNumber) return;
    if (auto* target = _target.Get()) target->TryExecute(true);
}

void ShowUpgradeTutorialOnLevel::TutorialCompleted() {
    TutorialFlags::Set(&TutorialsInfo::UpgradeTutorialComplete);
}

} // namespace Brakka
