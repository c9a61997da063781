#pragma once

#include "enemies/EnemyConfig.h"
#include "fighters/RootMotionMovement.h"
#include "fighters/Unit.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

namespace Brakka {

// The preview stage's enemy: walks to its mark in front of the preview fighter, faces it, and
// walks back whenever a blow has thrown it farther than the mark. It never punches.
class PreviewEnemyAI : public Platform::Component {
public:
    EnemyConfig* Config() const { return _config; }
    float DistanceToTarget() const;
    float StoppingDistance() const;
    bool IsMoving() const { return !_movingRoutine.IsDone(); }

    void StartMoving();
    void StopMoving();

    void Start() override;
    void OnEnable() override { StartMoving(); }
    void OnDisable() override { StopMoving(); }
    static void Describe(Platform::Fields<PreviewEnemyAI>& f) {
        f.Add("_unit", &PreviewEnemyAI::_unit)
            .Add("_targetUnit", &PreviewEnemyAI::_targetUnit)
            .Add("_targetPosition", &PreviewEnemyAI::_targetPosition)
            .Add("_moveDelay", &PreviewEnemyAI::_moveDelay);
    }

    Platform::Ref<Unit> _unit;
    Platform::Ref<Unit> _targetUnit;
    Platform::Ref<Platform::GameObject> _targetPosition;
    float _moveDelay = 0.3f;

private:
    Platform::Routine MoveRoutine();
    Platform::Routine MoveToTarget();

    RootMotionMovement* _movement = nullptr;
    EnemyConfig* _config = nullptr;
    Platform::RoutineHandle _movingRoutine;
};

} // namespace Brakka
