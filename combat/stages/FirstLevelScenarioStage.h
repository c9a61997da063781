#pragma once

#include "combat/health/IDamaging.h"
#include "fighters/Unit.h"
#include "fighters/bounds/BoundsCollisionEvent.h"
#include "flow/LevelStage.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace Brakka {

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
    static void SetHealthbarActive(Unit& player, bool active);

    Platform::Ref<BoundsCollisionEvent> _boundsPlayerEvent;
    Platform::Ref<LevelStage> _subscribedStage;
    Platform::Ref<MotionSolver> _playerSolver;
    Platform::Ref<Unit> _playerUnit;
    float _damage = 999999;
};

} // namespace Brakka
