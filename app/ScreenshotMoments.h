#pragma once

#include <string>

namespace Brakka {

// Moments of play at which --screenshot-at ends the run (and so takes its screenshot), so that a
// picture shows them whatever the content's timing: "super-lit" (the super punch button glows,
// a few frames after it lit), "super-move" (the super move half-way through its blow), "combo" (a
// chain of three landed blows), "impact" (a blow landing on an enemy) and "editor-tutorial" (the
// combo editor's tutorial asks to drag a combo onto a slot).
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
    bool EditorTutorialDragShowing();

    std::string _name;
    int _framesSeen = 0;
};

} // namespace Brakka
