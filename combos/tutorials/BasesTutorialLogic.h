#pragma once

#include "flow/LevelStage.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

// The first lesson: once the opening scenario's stage is over, a new player is shown how to tap
// (content binds OnTutorialStart to its screen and to PauseGame, and the screen's tap to
// CompleteTutorial and PauseGame(false)).
class BasesTutorialLogic : public Platform::Component {
public:
    void ShowTutorial(LevelStage* stage);
    void CompleteTutorial();
    // Stops game time while the lesson is on screen, and starts it again.
    void PauseGame(bool pause);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<BasesTutorialLogic>& f);

    Platform::Ref<LevelStage> _scenarioStage;
    Platform::WiredEvent<> OnTutorialStart;

private:
    void Unsubscribe();

    Platform::Ref<LevelStage> _subscribed;
    bool _paused = false;
};

} // namespace Brakka
