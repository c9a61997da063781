/*
 * Listens to one stage: at its start it finds the FlyToWallLoop behaviour on the player's animator
 * and sets the speed override, and at its completion it sets the override to -1. The loop found at
 * the start is kept, so completion acts on that same loop without a new search.
 */
#include "combat/stages/OverridePlayerFlyToWallSpeedOnStage.h"

#include "combat/stages/StagePlayerUnit.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void OverridePlayerFlyToWallSpeedOnStage::Describe(Platform::Fields<OverridePlayerFlyToWallSpeedOnStage>& f) {
    f.Add("_stage", &OverridePlayerFlyToWallSpeedOnStage::_stage)
        .Add("_newSpeed", &OverridePlayerFlyToWallSpeedOnStage::_newSpeed);
}

void OverridePlayerFlyToWallSpeedOnStage::Awake() {
    LevelStage* stage = _stage.Get();
    if (!stage) return;
    stage->OnStageStarted.Subscribe(this, [this](LevelStage* s) { StageStarted(s); });
    stage->OnStageCompleted.Subscribe(this, [this](LevelStage* s) { StageCompleted(s); });
    // OnDestroy uses this reference, so both events are released on the stage they were subscribed
    // on even if _stage changes.
    _subscribedStage = stage;
}

void OverridePlayerFlyToWallSpeedOnStage::OnDestroy() {
    if (LevelStage* stage = _subscribedStage.Get()) {
        stage->OnStageStarted.Unsubscribe(this);
        stage->OnStageCompleted.Unsubscribe(this);
    }
}

void OverridePlayerFlyToWallSpeedOnStage::StageStarted(LevelStage* stage) {
    const Unit* player = StagePlayerUnit(stage);
    const auto* animator =
        player ? player->GetGameObject().GetComponentInChildren<Platform::Animator>(true) : nullptr;
    FlyToWallLoop* loop = animator ? animator->GetBehaviour<FlyToWallLoop>() : nullptr;
    // Stored even when null, so that a start which finds no loop does not leave an earlier one for
    // StageCompleted to change.
    _flyToWall = loop;
    if (!loop) return;
    loop->SetFlyToWallSpeedOverride(_newSpeed);
    loop->SetBoundedByCamera(false);
}

void OverridePlayerFlyToWallSpeedOnStage::StageCompleted(LevelStage*) {
    if (FlyToWallLoop* loop = _flyToWall.Get()) loop->SetFlyToWallSpeedOverride(-1);
}

} // namespace Brakka
