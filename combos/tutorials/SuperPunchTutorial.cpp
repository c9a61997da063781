#include "combos/tutorials/SuperPunchTutorial.h"

#include "combos/tutorials/TutorialFlags.h"
#include "persistence/GameSaver.h"

#include "platform/core/Time.h"

namespace Brakka {

void SuperPunchTutorial::Describe(Platform::Fields<SuperPunchTutorial>& f) {
    f.Add("_tutorialPunchConfig", &SuperPunchTutorial::_tutorialPunchConfig)
        .Add("_superPunchHolder", &SuperPunchTutorial::_superPunchHolder)
        .Add("_manager", &SuperPunchTutorial::_manager)
        .Add("_tutorialWindow", &SuperPunchTutorial::_tutorialWindow)
        .Add("_superMoveButton", &SuperPunchTutorial::_superMoveButton)
        .Add("_delay", &SuperPunchTutorial::_delay)
        .Add("_showOnLevel", &SuperPunchTutorial::_showOnLevel);
    f.Method("CloseWindow", &SuperPunchTutorial::CloseWindow);
}

void SuperPunchTutorial::Start() {
    if (TutorialFlags::IsSet(&TutorialsInfo::SuperPunchTutorialComplete)) return;
    const int passThrough = GameSaver::Save().LevelInfo.PassThrough;
    if (passThrough > _showOnLevel) {
        // The lesson's level is behind the player (a save from before the lessons, or that level
        // won without a single charge): it will not come again, and the button must not stay
        // locked waiting for it.
        TutorialFlags::Set(&TutorialsInfo::SuperPunchTutorialComplete);
        return;
    }
    if (passThrough != _showOnLevel) return;
    SuperPunchHolder* holder = _superPunchHolder.Get();
    if (!holder) return;
    if (_tutorialPunchConfig) holder->ForceSetConfig(_tutorialPunchConfig);
    holder->OnSuperMoveCharged.AddListener([this] { ShowWindow(); }, this);
    _subscribedHolder = holder;
}

void SuperPunchTutorial::OnDestroy() {
    UnsubscribeFromHolder();
    UnsubscribeFromStage();
    // A reload under the open window must not leave the next play standing still.
    if (_isEnabled) Platform::Time::SetTimeScale(_baseTimeScale);
    _isEnabled = false;
}

void SuperPunchTutorial::ShowWindow() {
    UnsubscribeFromHolder();
    EnableWindow();
}

void SuperPunchTutorial::EnableWindow() {
    SetButtonInteractable(false);
    UnsubscribeFromStage();
    LevelStage* stage = RunningStage();
    if (!stage) {
        // Charged while no stage runs (between two stages): there is nothing to wait for, and
        // waiting for a stage that has already ended would leave the button dead for good.
        ShowTutorial(nullptr);
        return;
    }
    _stage = stage;
    stage->OnStageCompleted.Subscribe(this, [this](LevelStage* s) { ShowTutorial(s); });
}

void SuperPunchTutorial::ShowTutorial(LevelStage*) {
    UnsubscribeFromStage();
    StartRoutine(TutorialRoutine());
}

Platform::Routine SuperPunchTutorial::TutorialRoutine() {
    co_await Platform::Wait::RealSeconds(_delay);
    if (LevelFinished()) {
        // The charge came in the last stage and the level is over: there is no fight left to stop,
        // and the finish screen must not stand still under a window it hides. The lesson counts
        // as given (the level will not come again), so the button does not stay dead for good.
        SetButtonInteractable(true);
        TutorialFlags::Set(&TutorialsInfo::SuperPunchTutorialComplete);
        co_return;
    }
    _baseTimeScale = Platform::Time::TimeScale();
    Platform::Time::SetTimeScale(0);
    _isEnabled = true;
    if (auto* window = _tutorialWindow.Get()) window->SetActive(true);
    SetButtonInteractable(true);
}

void SuperPunchTutorial::CloseWindow() {
    if (!_isEnabled) return;
    Platform::Time::SetTimeScale(_baseTimeScale);
    if (auto* window = _tutorialWindow.Get()) window->SetActive(false);
    _isEnabled = false;
    TutorialFlags::Set(&TutorialsInfo::SuperPunchTutorialComplete);
}

bool SuperPunchTutorial::LevelFinished() const {
    const LevelManager* manager = _manager.Get();
    const BrakkaLevel* level = manager ? manager->Level() : nullptr;
    return level && level->IsFinished;
}

LevelStage* SuperPunchTutorial::RunningStage() const {
    const LevelManager* manager = _manager.Get();
    const BrakkaLevel* level = manager ? manager->Level() : nullptr;
    if (!level || !level->StageInProgress) return nullptr;
    const int index = level->CurrentStageIndex;
    if (index < 0 || index >= static_cast<int>(level->Stages.size())) return nullptr;
    return level->Stages[static_cast<std::size_t>(index)].Get();
}

void SuperPunchTutorial::SetButtonInteractable(bool interactable) {
    if (Platform::Button* button = _superMoveButton.Get()) button->SetInteractable(interactable);
}

void SuperPunchTutorial::UnsubscribeFromHolder() {
    if (SuperPunchHolder* holder = _subscribedHolder.Get()) holder->OnSuperMoveCharged.RemoveListener(this);
    _subscribedHolder = nullptr;
}

void SuperPunchTutorial::UnsubscribeFromStage() {
    if (LevelStage* stage = _stage.Get()) stage->OnStageCompleted.Unsubscribe(this);
    _stage = nullptr;
}

} // namespace Brakka
