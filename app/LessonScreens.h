#pragma once

namespace Brakka::LessonScreens {

// The objects of the lessons' screens in the game's content (scripts/content/tutorials.py): the
// bot follows them and the screenshots wait for them.
inline constexpr const char* kBasic = "BasicTutorialScreen";
inline constexpr const char* kSuperPunch = "SuperPunchTutorialWindow";
inline constexpr const char* kUpgrade = "UpgradeTutorialScreen";

} // namespace Brakka::LessonScreens
