/*
 * Runs one play from scene start to reload as a chain of routines that poll flags. StartRoutine
 * loads the level, places the player and waits for the tap. WaitForEndOfLevel then takes over the
 * level's result and reports it, and FinishScreenState waits for the buttons. A revive leads back
 * to the end-of-level wait; otherwise the scene is reloaded, which static values such as
 * HasPlayerWon survive. GameScreenManager shows and hides its own screen by the same level flags.
 */
#include "flow/GameController.h"

#include "flow/LevelAttemptsCounter.h"
#include "flow/LevelSequencer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StartupHooks.h"

namespace Brakka {

using Platform::Wait;

bool GameController::HasPlayerWon = false;
GameController::LevelCompleted GameController::OnLevelCompletedEvent;

std::function<bool(std::function<void()>, const std::string&)> FlowCalls::TryShowInterstitial;
std::function<void(FlowReport)> FlowCalls::Report;

namespace {
void Report(FlowReport report) {
    // Without a hook a report is dropped; calling an empty std::function would throw.
    if (FlowCalls::Report) FlowCalls::Report(report);
}
} // namespace

// Needed after a revive: a flag left set would let the next finish screen pass its wait at once.
void GameController::ResetButtonsClickedValues() {
    _finishButtonClicked = false;
    _reviveClicked = false;
    _bonusClicked = false;
}

void GameController::ShowFinishScreen() {
    Component::StartRoutine(FinishScreenState());
}

void GameController::Reload() {
    LevelSequencer::LevelLoaded = false;
    if (Platform::Scene* scene = Platform::SceneManager::GetActiveScene()) {
        Platform::SceneManager::LoadScene(scene->GetBuildIndex());
    }
}

// Takes effect only in a development build with the switch on and a config set. It needs a loaded
// level, so StartRoutine calls it after the wait for one.
void GameController::ApplyTestSpawn() {
    if (!Platform::Build::IsDevelopment() || !_useTestSpawn || !_testSpawnConfig) return;
    BrakkaLevel* level = Level();
    if (!level) return;
    for (StageSpawner* spawner : level->GetGameObject().GetComponentsInChildren<StageSpawner>())
        spawner->OverrideSpawnConfig(_testSpawnConfig);
}

void GameController::Start() {
    Component::StartRoutine(StartRoutine());
}

void GameController::Update() {
    if (Platform::Input::GetKeyDown(Platform::Key::R) && Platform::Input::GetKey(Platform::Key::LeftControl))
        Reload();
}

void GameController::SetState(GameState state) {
    if (_stateController) _stateController->SetNewState(state);
}

void GameController::SetGameScreen(bool active) {
    if (_gameScreen) _gameScreen->SetActive(active);
}

Platform::Routine GameController::StartRoutine() {
    if (auto* fade = dynamic_cast<Platform::Component*>(_fade.Get())) fade->GetGameObject().SetActive(true);
    SetState(GameState::Idle);
    LevelSequencer::PreInitialize(1);
    LevelConfig* config = _levelManager ? _levelManager->LevelConfig() : nullptr;
    if (BonusLvlManager::BonusLvlActivated) {
        // Has to come before the load, because BrakkaLevel::Initialized takes the player from the
        // config.
        if (config) config->SetPlayerUnit(_playerUnit.Get());
        if (_levelManager) _levelManager->LoadBonusLevel(0);
    } else {
        Tovel::Levels::LevelContainer* container =
            _levelManager ? _levelManager->CurrentLevelContainer() : nullptr;
        LevelSequencer::BeforeLevelLoad(container ? container->Count() : 0);
        if (config) config->SetPlayerUnit(_playerUnit.Get());
        if (_levelManager) _levelManager->LoadLevel(LevelSequencer::LevelInfo().Level);
    }
    co_await Wait::Until([this] { return Level() != nullptr; });

    ApplyTestSpawn();
    LevelSequencer::AfterLevelLoaded();
    BrakkaLevel* level = Level();
    if (LevelPlayer* player = _playerUnit.Get(); player && level->PlayerSpawn()) {
        const Platform::Transform& spawn = *level->PlayerSpawn();
        player->PlayerTransform().SetPositionAndRotation(spawn.GetPosition(), spawn.GetRotation());
        // Comes after the move, so the call is made with the player already at the spawn point.
        player->SetStartPosition();
    }
    SetState(GameState::StartScreen);
    if (_fade) _fade->TryExecute(false);

    co_await Wait::Until([this] { return _tapToStartClicked; });
    Report(BonusLvlManager::BonusLvlActivated ? FlowReport::BonusLevelStarted : FlowReport::LevelStarted);
    SetState(GameState::Game);
    if (BrakkaLevel* running = Level()) running->StartLevel();
    SetGameScreen(true);
    const Platform::RoutineHandle endOfLevel = Component::StartRoutine(WaitForEndOfLevel());
    // The finish screen is started as a routine of its own, so this wait is over when that screen
    // begins.
    co_await endOfLevel;
}

Platform::Routine GameController::WaitForEndOfLevel() {
    // A level that has gone ends the wait as well; the check below then leaves without a result or
    // a finish screen.
    co_await Wait::Until([this] { return !Level() || Level()->IsFinished; });
    BrakkaLevel* level = Level();
    if (!level) co_return;
    HasPlayerWon = level->HasPlayerWon;
    SetGameScreen(false);
    if (HasPlayerWon) {
        OnLevelCompletedEvent.Raise();
        if (BonusLvlManager::BonusLvlActivated) {
            // The flag is cleared as the finish screen is left: until then its screens (the
            // offers, the reward) must still see that this play was the bonus level.
            _bonusLevelWon = true;
            Report(FlowReport::BonusLevelCompleted);
            LevelSequencer::BonusLevelPassed();
        } else {
            Report(FlowReport::LevelCompleted);
            LevelSequencer::NewLevelAchieved();
        }
        // Real time, so slow motion or a pause does not stretch it.
        co_await Wait::RealSeconds(_finishScreenDelay);
    } else {
        Report(BonusLvlManager::BonusLvlActivated ? FlowReport::BonusLevelFailed : FlowReport::LevelFailed);
    }
    ShowFinishScreen();
}

Platform::Routine GameController::FinishScreenState() {
    SetState(GameState::FinishScreen);
    co_await Wait::Until([this] { return _finishButtonClicked; });
    // A revive counts only once _finishButtonClicked is set too, because the wait above looks at
    // nothing else.
    if (_reviveClicked) {
        SetState(GameState::Game);
        // PlayerRevive clears IsFinished, so it must run before the new WaitForEndOfLevel, which
        // would otherwise end at once on the old result.
        if (BrakkaLevel* level = Level()) level->PlayerRevive();
        ResetButtonsClickedValues();
        SetGameScreen(true);
        const Platform::RoutineHandle endOfLevel = Component::StartRoutine(WaitForEndOfLevel());
        co_await endOfLevel;
        co_return;
    }
    co_await Wait::Until([] { return LevelAttemptsCounter::Calculated; });
    // The order matters: a won bonus level clears the flag, and a bonus click may then set it
    // again for the next play. After a lost bonus level the flag stays as it is.
    if (_bonusLevelWon) BonusLvlManager::BonusLvlActivated = false;
    if (_bonusClicked) BonusLvlManager::BonusLvlActivated = true;
    if (_fade) {
        _fade->TryExecute(true);
        co_await Wait::Until([this] { return !_fade || !_fade->IsRunning(); });
    }
    // True means the hook has taken over the reload and calls back later; false, or no hook,
    // reloads right away. The callback holds a Ref instead of a bare this, as the controller may
    // be gone by then.
    const bool advertShown =
        FlowCalls::TryShowInterstitial && FlowCalls::TryShowInterstitial(
                                              [self = Platform::Ref<GameController>(this)] {
                                                  if (self) self->Reload();
                                              },
                                              "After Finish Screen");
    if (!advertShown) Reload();
}

void GameScreenManager::Start() {
    StartRoutine(Follow());
}

Platform::Routine GameScreenManager::Follow() {
    co_await Wait::Until([this] { return _levelManager && _levelManager->Level(); });
    // Goes round again after a loss and waits for LevelStarted, which a revive sets, so the screen
    // comes back. A win or a missing level ends the routine.
    while (true) {
        BrakkaLevel* level = Level();
        if (!level || level->HasPlayerWon) co_return;
        co_await Wait::Until([this] { return !Level() || Level()->LevelStarted; });
        if (_gameScreen && Level()) _gameScreen->SetActive(true);
        co_await Wait::Until([this] { return !Level() || Level()->IsFinished; });
        if (_gameScreen) _gameScreen->SetActive(false);
    }
}

} // namespace Brakka
