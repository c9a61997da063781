/*
 * A routine waits for the level to start, shows the lines and subscribes to the completion of the
 * stage current at that moment. Completion or this object's destruction ends the subscription.
 */
#include "presentation/scene/BlackLinesHolder.h"

namespace Brakka {

void BlackLinesHolder::Start() {
    StartRoutine(WaitForLevelStart());
}

Platform::Routine BlackLinesHolder::WaitForLevelStart() {
    co_await Platform::Wait::Until([this] {
        const BrakkaLevel* level = _level.Get();
        return level && level->LevelStarted;
    });
    if (auto* holder = _holderActivatable.Get()) holder->SetActive(true);
    BrakkaLevel* level = _level.Get();
    // A negative index would wrap to a huge value, so the one bound check below rejects it too.
    const auto index = static_cast<std::size_t>(level->CurrentStageIndex);
    LevelStage* stage = index < level->Stages.size() ? level->Stages[index].Get() : nullptr;
    if (!stage) co_return;
    // Remembered because the level may be on another stage when it is time to unsubscribe.
    _stage = stage;
    stage->OnStageCompleted.Subscribe(this, [this](LevelStage* s) { Deactivate(s); });
}

void BlackLinesHolder::Deactivate(LevelStage*) {
    Unsubscribe();
    if (auto* deactivator = _deactivator.Get()) deactivator->SetActive(false);
}

void BlackLinesHolder::Unsubscribe() {
    if (LevelStage* stage = _stage.Get()) stage->OnStageCompleted.Unsubscribe(this);
    _stage = nullptr;
}

void BlackLinesHolder::OnDestroy() {
    Unsubscribe();
}

} // namespace Brakka
