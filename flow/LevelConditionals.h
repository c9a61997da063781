#pragma once

#include "flow/LevelManager.h"
#include "flow/LevelStage.h"
#include "utilities/activatable/Activatable.h"

#include "platform/core/Component.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

// Shows a gate once the player has won enough levels (or by its own rule during a bonus play).
class ActivateAfterLevelsPassed : public Platform::Component {
public:
    void CheckNeedToShow(bool parentIsActive);
    void OnEnable() override;

    static void Describe(Platform::Fields<ActivateAfterLevelsPassed>& f) {
        f.Add("_activatable", &ActivateAfterLevelsPassed::_activatable);
        f.Add("_levelsPassedCount", &ActivateAfterLevelsPassed::_levelsPassedCount);
        f.Add("_showOnBonusLevel", &ActivateAfterLevelsPassed::_showOnBonusLevel);
        f.Add("_activateOnEnable", &ActivateAfterLevelsPassed::_activateOnEnable);
        f.Method("CheckNeedToShow", &ActivateAfterLevelsPassed::CheckNeedToShow);
    }

    Platform::Ref<Tovel::Activation::Activatable> _activatable;
    int _levelsPassedCount = 0;
    bool _showOnBonusLevel = false;
    bool _activateOnEnable = true;
};

// Shows a gate until the player has won enough levels. Applies its rule whatever the argument.
class ActivateBeforeLevelsPassed : public Platform::Component {
public:
    void CheckNeedToShow(bool parentIsActive);
    void OnEnable() override;

    static void Describe(Platform::Fields<ActivateBeforeLevelsPassed>& f) {
        f.Add("_activatable", &ActivateBeforeLevelsPassed::_activatable);
        f.Add("_levelsPassedCount", &ActivateBeforeLevelsPassed::_levelsPassedCount);
        f.Add("_showOnBonusLevel", &ActivateBeforeLevelsPassed::_showOnBonusLevel);
        f.Add("_activateOnEnable", &ActivateBeforeLevelsPassed::_activateOnEnable);
        f.Method("CheckNeedToShow", &ActivateBeforeLevelsPassed::CheckNeedToShow);
    }

    Platform::Ref<Tovel::Activation::Activatable> _activatable;
    int _levelsPassedCount = 0;
    bool _showOnBonusLevel = false;
    bool _activateOnEnable = true;
};

// Shows or hides its own object directly by the same rule as ActivateAfterLevelsPassed.
class ShowAfterLevelsPassed : public Platform::Component {
public:
    void CheckNeedToShow(bool parentIsActive);

    static void Describe(Platform::Fields<ShowAfterLevelsPassed>& f) {
        f.Add("_levelsPassedCount", &ShowAfterLevelsPassed::_levelsPassedCount);
        f.Add("_showOnBonusLevel", &ShowAfterLevelsPassed::_showOnBonusLevel);
        f.Method("CheckNeedToShow", &ShowAfterLevelsPassed::CheckNeedToShow);
    }

    int _levelsPassedCount = 0;
    bool _showOnBonusLevel = false;
};

// Opens a gate when a stage completes.
class ActivateAfterStage : public Platform::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static void Describe(Platform::Fields<ActivateAfterStage>& f) {
        f.Add("_stageTrigger", &ActivateAfterStage::_stageTrigger);
        f.Add("_objectToActivate", &ActivateAfterStage::_objectToActivate);
    }

    Platform::Ref<LevelStage> _stageTrigger;
    Platform::Ref<Tovel::Activation::Activatable> _objectToActivate;
};

// Passes a request to the win or the lose variant, by the last level's result.
class PlayerWinConditional : public Platform::Component {
public:
    void SetActive(bool isActive);

    static void Describe(Platform::Fields<PlayerWinConditional>& f) {
        f.Add("_onWin", &PlayerWinConditional::_onWin);
        f.Add("_onLose", &PlayerWinConditional::_onLose);
        f.Method("SetActive", &PlayerWinConditional::SetActive);
    }

    Platform::Ref<Tovel::Activation::Activatable> _onWin;
    Platform::Ref<Tovel::Activation::Activatable> _onLose;
};

// Fires once the loaded level is won.
class OnLevelWinEvent : public Platform::Component {
public:
    void Start() override;

    static void Describe(Platform::Fields<OnLevelWinEvent>& f) {
        f.Add("_levelManager", &OnLevelWinEvent::_levelManager);
        f.Add("OnLevelFinished", &OnLevelWinEvent::OnLevelFinished);
    }

    Platform::Ref<LevelManager> _levelManager;
    Platform::WiredEvent<> OnLevelFinished;

private:
    Platform::Routine Watch();
};

// Fires when the loaded level first ends in a loss.
class OnLevelFailEvent : public Platform::Component {
public:
    void Start() override;

    static void Describe(Platform::Fields<OnLevelFailEvent>& f) {
        f.Add("_levelManager", &OnLevelFailEvent::_levelManager);
        f.Add("OnlevelFailed", &OnLevelFailEvent::OnlevelFailed);
    }

    Platform::Ref<LevelManager> _levelManager;
    Platform::WiredEvent<> OnlevelFailed;

private:
    Platform::Routine Watch();
};

} // namespace Brakka
