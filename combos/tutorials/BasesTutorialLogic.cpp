/*
 * Shows the first lesson when the watched stage completes, unless the save already marks it done.
 * Awake subscribes to the stage, ShowTutorial checks the flag and fires OnTutorialStart, and
 * content calls PauseGame and CompleteTutorial back by name. Completing the lesson only records
 * the flag; game time resumes through a separate PauseGame(false).
 */
#include "combos/tutorials/BasesTutorialLogic.h"

#include "combos/tutorials/TutorialFlags.h"

#include "platform/core/Time.h"

namespace Brakka {

void BasesTutorialLogic::Describe(Platform::Fields<BasesTutorialLogic>& f) {
    f.Add("_scenarioStage", &BasesTutorialLogic::_scenarioStage)
        .Add("OnTutorialStart", &BasesTutorialLogic::OnTutorialStart);
    f.Method("CompleteTutorial", &BasesTutorialLogic::CompleteTutorial);
    f.Method("PauseGame", &BasesTutorialLogic::PauseGame);
}

void BasesTutorialLogic::Awake() {
    // Dropping an earlier subscription first keeps a repeated Awake from showing the lesson twice
    // for one stage.
    Unsubscribe();
    if (LevelStage* stage = _scenarioStage.Get()) {
        stage->OnStageCompleted.Subscribe(this, [this](LevelStage* s) { ShowTutorial(s); });
        _subscribed = stage;
    }
}

void BasesTutorialLogic::OnDestroy() {
    Unsubscribe();
    // A level unloaded under the paused lesson (a reload) must not leave the next play frozen.
    if (_paused) PauseGame(false);
}

void BasesTutorialLogic::Unsubscribe() {
    if (LevelStage* stage = _subscribed.Get()) stage->OnStageCompleted.Unsubscribe(this);
    _subscribed = nullptr;
}

void BasesTutorialLogic::ShowTutorial(LevelStage*) {
    if (!TutorialFlags::IsSet(&TutorialsInfo::BaseTutorialCompleted)) OnTutorialStart.Invoke();
}

void BasesTutorialLogic::CompleteTutorial() {
    TutorialFlags::Set(&TutorialsInfo::BaseTutorialCompleted);
}

void BasesTutorialLogic::PauseGame(bool pause) {
    // Remembered so that OnDestroy restores time only when this lesson stopped it.
    _paused = pause;
    Platform::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

} // namespace Brakka
