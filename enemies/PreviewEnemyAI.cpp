/*
 * Runs an outer routine that, frame after frame, starts an inner walk and waits for it to end. The
 * walk repeats its move order while the enemy is farther from the target than the mark is,
 * measured along z alone.
 */
#include "enemies/PreviewEnemyAI.h"

#include "fighters/UnitAim.h"
#include "platform/core/GameObject.h"

#include <cmath>

namespace Brakka {

float PreviewEnemyAI::DistanceToTarget() const {
    if (!_targetUnit) return 0;
    return std::abs(_targetUnit->GetTransform().GetPosition().z - GetTransform().GetPosition().z);
}

float PreviewEnemyAI::StoppingDistance() const {
    // Without a target both distances are 0, so the walk ends at once. With the target at z 0 and
    // the mark at z 2, an enemy at z 5 walks until it is within 2.
    if (!_targetUnit || !_targetPosition) return 0;
    return std::abs(_targetPosition->GetTransform().GetPosition().z -
                    _targetUnit->GetTransform().GetPosition().z);
}

void PreviewEnemyAI::Start() {
    Unit* unit = _unit.Get();
    _config = unit ? dynamic_cast<EnemyConfig*>(unit->UnitConfig()) : nullptr;
    _movement = unit ? unit->RootMotionMovement() : nullptr;
    StartMoving();
}

void PreviewEnemyAI::StartMoving() {
    // Start and OnEnable both lead here; the IsDone test keeps a second routine from running
    // beside the first.
    if (!_movingRoutine.IsDone() || !GetGameObject().IsActiveInHierarchy()) return;
    _movingRoutine = StartRoutine(MoveRoutine());
}

void PreviewEnemyAI::StopMoving() {
    StopRoutine(_movingRoutine);
    _movingRoutine = {};
}

Platform::Routine PreviewEnemyAI::MoveRoutine() {
    while (GetGameObject().IsActiveInHierarchy()) {
        // This wait keeps the loop from spinning within one frame when the enemy already stands at
        // its mark.
        co_await Platform::Wait::NextFrame();
        co_await Platform::Wait::For(StartRoutine(MoveToTarget()));
    }
}

Platform::Routine PreviewEnemyAI::MoveToTarget() {
    while (DistanceToTarget() > StoppingDistance()) {
        if (_movement && _targetPosition) {
            _movement->MoveTo(_targetPosition->GetTransform().GetPosition());
            _movement->ResetSpeed();
        }
        if (Unit* unit = _unit.Get(); unit && unit->Aim()) unit->Aim()->SetTarget(_targetUnit.Get());
        co_await Platform::Wait::Seconds(_moveDelay);
    }
}

} // namespace Brakka
