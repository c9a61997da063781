// How the bot meets the lessons: as a new player does, it reads each screen for a moment and then
// does what the screen asks: a tap to start fighting, SUPER on the super punch window, the
// upgrade that the shop lesson points at (or a tap beside the shop when it cannot be paid).

#include "app/AutoplayBot.h"
#include "app/AutoplayShopper.h"
#include "app/LessonScreens.h"
#include "app/SceneQueries.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"

#include <cstdio>

namespace Brakka {

namespace {
using LessonScreens::kBasic;
using LessonScreens::kSuperPunch;
using LessonScreens::kUpgrade;
// The upgrade under the shop lesson's finger.
constexpr const char* kPointedUpgrade = "DamageButton";

Platform::GameObject* LessonOnScreen() {
    SceneQueries& scene = SceneQueries::Current();
    for (const char* name : {kBasic, kSuperPunch, kUpgrade}) {
        if (Platform::GameObject* lesson = scene.Find(name)) return lesson;
    }
    return nullptr;
}
} // namespace

bool AutoplayBot::FollowTutorials(double now) {
    Platform::GameObject* lesson = LessonOnScreen();
    if (!lesson) {
        _lessonShown = 0;
        return false;
    }
    if (lesson->GetInstanceID() != _lessonShown) {
        // A new screen: a person reads it before doing what it says.
        _lessonShown = lesson->GetInstanceID();
        WaitReaction(now);
        return true;
    }
    if (!Ready(now) || Finished()) return true;
    const Platform::Vector2 size = Platform::Input::ScreenSize();
    const char* done = "";
    if (lesson->GetName() == kBasic) {
        Tap({size.x * 0.3f, size.y * 0.4f}); // one side, as the hands show
        WaitReaction(now);
        done = "basic, tapped";
    } else if (lesson->GetName() == kSuperPunch) {
        if (!TapObjectNamed("SuperPunchButton", now)) return true;
        done = "super punch, pressed SUPER";
    } else if (Platform::GameObject* upgrade = _shopper->ChooseUpgradeNamed(kPointedUpgrade)) {
        TapObject(*upgrade, now);
        done = "shop, bought the upgrade it points at";
    } else {
        Tap({size.x * 0.1f, size.y * 0.9f}); // nothing to buy yet: beside the shop
        WaitReaction(now);
        done = "shop, put away (nothing to pay for)";
    }
    std::fprintf(_out, "tutorial: %s\n", done);
    std::fflush(_out);
    return true;
}

} // namespace Brakka
