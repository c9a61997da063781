#pragma once

#include "combat/flytowall/FlyToWallLoop.h"
#include "flow/LevelStage.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Brakka {

// Gives the player's wall flights another speed while a stage runs, with the screen edge not
// counting as the wall.
class OverridePlayerFlyToWallSpeedOnStage : public Platform::Component {
public:
    void StageStarted(LevelStage* stage);
    void StageCompleted(LevelStage* stage);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<OverridePlayerFlyToWallSpeedOnStage>& f);

    Platform::Ref<LevelStage> _stage;
    float _newSpeed = -1;

private:
    Platform::Ref<FlyToWallLoop> _flyToWall;
    Platform::Ref<LevelStage> _subscribedStage;
};

} // namespace Brakka
