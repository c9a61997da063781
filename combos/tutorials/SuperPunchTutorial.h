#pragma once

#include "combat/actions/PunchAction.h"
#include "combat/superpunch/SuperPunchHolder.h"
#include "flow/LevelManager.h"
#include "flow/LevelStage.h"
#include "utilities/activatable/Activatable.h"

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Button.h"

#include <memory>

namespace Brakka {

// The super punch lesson, on one level of the player's progress: the first charge keeps the
// button dead until its stage is cleared; a moment later the game stands still under a window
// that points at the button, until the window is closed (for good: the save remembers it).
class SuperPunchTutorial : public Platform::Component {
public:
    void ShowWindow();
    void EnableWindow();
    void ShowTutorial(LevelStage* stage);
    void CloseWindow();
    bool IsWindowOpen() const { return _isEnabled; }

    void Start() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<SuperPunchTutorial>& f);

    std::shared_ptr<SuperPunchAction> _tutorialPunchConfig;
    Platform::Ref<SuperPunchHolder> _superPunchHolder;
    Platform::Ref<LevelManager> _manager;
    Platform::Ref<Tovel::Activation::Activatable> _tutorialWindow;
    Platform::Ref<Platform::Button> _superMoveButton;
    float _delay = 0;
    int _showOnLevel = 0;

private:
    Platform::Routine TutorialRoutine();
    LevelStage* RunningStage() const;
    bool LevelFinished() const;
    void SetButtonInteractable(bool interactable);
    void UnsubscribeFromHolder();
    void UnsubscribeFromStage();

    float _baseTimeScale = 1;
    bool _isEnabled = false;
    Platform::Ref<LevelStage> _stage;
    Platform::Ref<SuperPunchHolder> _subscribedHolder;
};

} // namespace Brakka
