#pragma once

#include "flow/GameState.h"
#include "flow/LevelManager.h"
#include "flow/seams/FlowCalls.h"
#include "utilities/activatable/Activatable.h"

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Brakka {

// Drives one play of one level, from the game scene's start to its reload for the next play.
class GameController : public Platform::Component {
public:
    using LevelCompleted = Platform::Event<>;

    // The result of the last finished level.
    static bool HasPlayerWon;
    // Raised once when a level is won.
    static LevelCompleted OnLevelCompletedEvent;

    void TapToStartClicked() { _tapToStartClicked = true; }
    void NextClicked() { _finishButtonClicked = true; }
    // The sequencer has already decided what comes next, so this is the same as NextClicked.
    void RestartClicked() { _finishButtonClicked = true; }
    void BonusLvlClicked() {
        _finishButtonClicked = true;
        _bonusClicked = true;
    }
    void ReviveClicked() {
        _finishButtonClicked = true;
        _reviveClicked = true;
    }
    void ResetButtonsClickedValues();
    void ShowFinishScreen();
    void Reload();
    void ApplyTestSpawn();

    void Start() override;
    void Update() override;

    static void Describe(Platform::Fields<GameController>& f) {
        f.Add("_playerUnit", &GameController::_playerUnit);
        f.Add("_stateController", &GameController::_stateController);
        f.Add("_levelManager", &GameController::_levelManager);
        f.Add("_testSpawnConfig", &GameController::_testSpawnConfig);
        f.Add("_useTestSpawn", &GameController::_useTestSpawn);
        f.Add("_fade", &GameController::_fade);
        f.Add("_finishScreenDelay", &GameController::_finishScreenDelay);
        f.Add("_gameScreen", &GameController::_gameScreen);
        f.Method("TapToStartClicked", &GameController::TapToStartClicked);
        f.Method("NextClicked", &GameController::NextClicked);
        f.Method("RestartClicked", &GameController::RestartClicked);
        f.Method("BonusLvlClicked", &GameController::BonusLvlClicked);
        f.Method("ReviveClicked", &GameController::ReviveClicked);
        f.Method("Reload", &GameController::Reload);
    }

    Platform::Ref<LevelPlayer> _playerUnit;
    Platform::Ref<GameStateController> _stateController;
    Platform::Ref<LevelManager> _levelManager;
    // The spawn list forced on every spawner of the level in development builds.
    std::shared_ptr<Platform::Asset> _testSpawnConfig;
    bool _useTestSpawn = false;
    Platform::Ref<FadeControl> _fade;
    float _finishScreenDelay = 0;
    Platform::Ref<Tovel::Activation::Activatable> _gameScreen;

private:
    Platform::Routine StartRoutine();
    Platform::Routine WaitForEndOfLevel();
    Platform::Routine FinishScreenState();
    void SetState(GameState state);
    void SetGameScreen(bool active);
    BrakkaLevel* Level() const { return _levelManager ? _levelManager->Level() : nullptr; }

    bool _tapToStartClicked = false;
    bool _finishButtonClicked = false;
    bool _reviveClicked = false;
    bool _bonusClicked = false;
    bool _bonusLevelWon = false;
};

// Shows the in-game screen while the level runs.
class GameScreenManager : public Platform::Component {
public:
    void Start() override;

    static void Describe(Platform::Fields<GameScreenManager>& f) {
        f.Add("_levelManager", &GameScreenManager::_levelManager);
        f.Add("_gameScreen", &GameScreenManager::_gameScreen);
    }

    Platform::Ref<LevelManager> _levelManager;
    Platform::Ref<Tovel::Activation::Activatable> _gameScreen;

private:
    Platform::Routine Follow();
    BrakkaLevel* Level() const { return _levelManager ? _levelManager->Level() : nullptr; }
};

} // namespace Brakka
