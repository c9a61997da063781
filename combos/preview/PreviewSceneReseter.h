/*
 * Keeps the two fighters, their marks and a done flag for a reset that spans frames: call
 * ResetScene(true), then poll Reseted.
 */
#pragma once

#include "fighters/RootMotionMovement.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

namespace Brakka {

// Puts the preview stage's two fighters back at their marks in the idle pose.
class PreviewSceneReseter : public Platform::Component {
public:
    bool Reseted() const { return _reseted; }
    // Passing false does nothing and leaves the done flag as it was.
    void ResetScene(bool sceneEnabled);

    static void Describe(Platform::Fields<PreviewSceneReseter>& f) {
        f.Add("_playerMovement", &PreviewSceneReseter::_playerMovement)
            .Add("_enemyMovement", &PreviewSceneReseter::_enemyMovement)
            .Add("_playerPosition", &PreviewSceneReseter::_playerPosition)
            .Add("_enemyPosition", &PreviewSceneReseter::_enemyPosition);
    }

    Platform::Ref<RootMotionMovement> _playerMovement;
    Platform::Ref<RootMotionMovement> _enemyMovement;
    // A mark supplies both position and rotation.
    Platform::Ref<Platform::GameObject> _playerPosition;
    Platform::Ref<Platform::GameObject> _enemyPosition;

private:
    Platform::Routine ResetRoutine();

    Platform::RoutineHandle _resetRoutine;
    // False until the first reset finishes, and lowered again whenever a new one starts.
    bool _reseted = false;
};

} // namespace Brakka
