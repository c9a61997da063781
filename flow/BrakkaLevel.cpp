/*
 * Drives a level from set-up to its end by turning events into flags. Initialized gathers the
 * dependents under the level's object, subscribes to the stages, initialises the dependents and
 * links the player last. After that, stage starts and completions switch the player's input, and
 * the stage index advances until the last completion wins the level. The player's death ends it as
 * lost, until PlayerRevive reopens it.
 */
#include "flow/BrakkaLevel.h"

#include "flow/LevelStage.h"
#include "utilities/routines/RoutineWrapperMethods.h"

#include "platform/core/GameObject.h"

namespace Brakka {

namespace {
// Walks depth first, an object's own components before its children, so the order in the hierarchy
// becomes the order of the stages. An inactive object hides its whole subtree, and stages in there
// do not count.
void CollectDependencies(Platform::GameObject& object, std::vector<ILevelDependent*>& out) {
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (auto* dependent = dynamic_cast<ILevelDependent*>(component.get())) out.push_back(dependent);
    }
    for (Platform::Transform* child : object.GetTransform().Children())
        CollectDependencies(child->GetGameObject(), out);
}
} // namespace

Platform::Transform* BrakkaLevel::EnemiesParent() const {
    auto* manager = dynamic_cast<Platform::Component*>(_enemyManager.Get());
    return manager ? &manager->GetTransform() : nullptr;
}

std::vector<ILevelDependent*> BrakkaLevel::FindDependencies() {
    std::vector<ILevelDependent*> found;
    CollectDependencies(GetGameObject(), found);
    return found;
}

void BrakkaLevel::Initialized() {
    // Taken before anything is initialised, so objects that the dependents create or activate
    // along the way are not in it.
    const std::vector<ILevelDependent*> dependencies = FindDependencies();
    Stages.clear();
    for (ILevelDependent* dependency : dependencies) {
        if (auto* stage = dynamic_cast<LevelStage*>(dependency)) Stages.emplace_back(stage);
    }
    for (const auto& stage : Stages) {
        // Subscribed before the dependents are initialised, so a stage that starts during its own
        // Initialized is not missed.
        stage->OnStageStarted.Subscribe(this, [this](LevelStage* s) { StageStarted(*s); });
        stage->OnStageCompleted.Subscribe(this, [this](LevelStage* s) { StageCompleted(*s); });
    }
    LevelConfig* config = GetLevelConfig();
    for (ILevelDependent* dependency : dependencies) {
        dependency->SetLevelConfig(config);
        dependency->Initialized();
    }
    if (LevelPlayer* player = config ? config->PlayerUnit() : nullptr) {
        // The player lives in the game scene, outside the search above.
        player->SetLevelConfig(config);
        player->SetIsInitialized(true);
        player->OnDeath().Subscribe(this, [this] { PlayerDead(); });
        _deathSource = player;
        _playerInput = player;
        // Taps stay off until a stage starts and decides through PlayerInputActive.
        player->SetInputActive(false);
    }
    IsInitialized = true;
}

void BrakkaLevel::StartLevel() {
    LevelStarted = true;
    IsFinished = false;
}

void BrakkaLevel::LevelCompleted() {
    LevelStarted = false;
    IsFinished = true;
    HasPlayerWon = true;
}

void BrakkaLevel::LevelFailed() {
    LevelStarted = false;
    IsFinished = true;
    HasPlayerWon = false;
}

void BrakkaLevel::PlayerDead() {
    LevelStarted = false;
    IsFinished = true;
    PlayerIsDead = true;
    HasPlayerWon = false;
}

// Leaves CurrentStageIndex and StageInProgress alone, so the level goes on at the stage where the
// player fell.
void BrakkaLevel::PlayerRevive() {
    IsFinished = false;
    PlayerIsDead = false;
    HasPlayerWon = false;
    LevelStarted = true;
}

void BrakkaLevel::StageStarted(LevelStage& stage) {
    StageInProgress = true;
    if (_playerInput) _playerInput->SetInputActive(stage.PlayerInputActive());
}

void BrakkaLevel::StageCompleted(LevelStage&) {
    if (_playerInput) _playerInput->SetInputActive(false);
    StageInProgress = false;
    // With three stages the third completion raises the index from 2 to 3, which is no longer
    // below the size, so the level is won.
    CurrentStageIndex += 1;
    if (CurrentStageIndex < static_cast<int>(Stages.size())) {
        MovePlayerToNextStage();
    } else {
        LevelStarted = false;
        IsFinished = true;
        HasPlayerWon = true;
    }
}

void BrakkaLevel::MovePlayerToNextStage() {
    Tovel::Routines::RoutineWrapperMethods::WaitUntilAndRun(
        *this,
        [this] {
            LevelConfig* config = GetLevelConfig();
            // A missing config or player ends the wait too, or it could last forever; the action
            // checks both again, since they may have changed meanwhile.
            return !config || !config->PlayerUnit() || config->PlayerUnit()->IsIdling();
        },
        [this] {
            LevelConfig* config = GetLevelConfig();
            LevelPlayer* player = config ? config->PlayerUnit() : nullptr;
            if (!player || CurrentStageIndex >= static_cast<int>(Stages.size())) return;
            if (LevelStage* next = Stages[static_cast<std::size_t>(CurrentStageIndex)].Get()) {
                player->MoveTo(next->GetTransform().GetPosition());
            }
        });
}

Platform::Routine BrakkaLevel::WaitUntilLevelStarted() {
    co_await Platform::Wait::Until([this] { return LevelStarted; });
}

void BrakkaLevel::OnDestroy() {
    Unsubscribe();
}

void BrakkaLevel::Unsubscribe() {
    for (const auto& stage : Stages) {
        if (!stage) continue;
        stage->OnStageStarted.Unsubscribe(this);
        stage->OnStageCompleted.Unsubscribe(this);
    }
    if (_deathSource) _deathSource->OnDeath().Unsubscribe(this);
}

} // namespace Brakka
