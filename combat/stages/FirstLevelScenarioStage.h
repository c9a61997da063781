#pragma once

#include "combat/flytowall/FlyToWallLoop.h"
#include "combat/health/IDamaging.h"
#include "fighters/bounds/BoundsCollisionEvent.h"
#include "flow/LevelStage.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace Brakka {

class Unit;

// The scripted opening of the first level: the player cannot be hurt until its motion first runs
// into the stage's bounds; then the boss is killed and hidden and the stage ends.
class FirstLevelScenarioStage : public Platform::Component, public HealthSystems::IDamaging {
public:
    // Enough to kill anyone.
    float Damage() const override { return _damage; }

    void StageStarted(LevelStage* stage);
    void PlayerHitBounds();

    void Awake() override;
    void OnDestroy() override;
    static void Describe(Platform::Fields<FirstLevelScenarioStage>& f);

    Platform::Ref<LevelStage> _stage;
    Platform::Ref<Platform::GameObject> _boss;
    float _healthbarEnableDelay = 0;

private:
    Unit* PlayerUnit() const;

    Platform::Ref<BoundsCollisionEvent> _boundsPlayerEvent;
    Platform::Ref<LevelStage> _subscribedStage;
    Platform::Ref<MotionSolver> _playerSolver;
    float _damage = 999999;
};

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
