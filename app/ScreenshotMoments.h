#pragma once

#include <string>

namespace Brakka {

// Moments of play at which --screenshot-at ends the run (and so takes its screenshot), so that a
// picture shows them whatever the content's timing: "super-lit" (the super punch button glows,
// a few frames after it lit), "super-move" (the super move half-way through its blow), "combo" (a
// chain of three landed blows), "impact" (a blow landing on an enemy, a few frames in),
// "slow-motion" (the game slowed, its cue fully shown), "boss-entrance" (a boss half-way through its
// entrance), "boss-guard" (a boss behind its guard), "crowd" (three enemies of three kinds wholly
// on screen at once, each standing clear of the others and of the player, none in a hit's flash),
// the lessons' screens: "basic-tutorial", "super-tutorial" and "shop-tutorial", and
// "editor-tutorial" (the combo editor's tutorial asks to drag a combo onto a slot).
class ScreenshotMoment {
public:
    static bool IsKnown(const std::string& name);
    static std::string KnownNames();

    explicit ScreenshotMoment(std::string name) : _name(std::move(name)) {}
    // Called after every frame; true once the moment has come.
    bool Reached();

private:
    bool SuperPunchLit();
    bool SuperMoveUnderway() const;
    bool ComboShowing() const;
    bool EnemyStruck() const;
    bool SlowMotionCued() const;
    // True once now has held for this many frames in a row.
    bool Held(bool now, int frames);
    bool BossEntering();
    bool BossGuarding();
    bool CrowdOnScreen() const;
    bool LessonShowing(const char* screen);
    bool EditorTutorialDragShowing();

    std::string _name;
    int _framesSeen = 0;
};

} // namespace Brakka
