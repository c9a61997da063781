#pragma once

#include "fighters/MotionSolver.h"
#include "fighters/Unit.h"
#include "fighters/UnitAim.h"
#include "fighters/input/InputHandler.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Routine.h"
#include "platform/core/WiredEvent.h"

namespace Brakka {

// The player's dash: on a tap whose new target stands between the minimum and the maximum
// distance, slides toward it at a fixed speed and stops the minimum distance short of it.
class DashToEnemy : public Platform::Component {
public:
    static constexpr const char* IsDashingParameter = "IsDashing";

    // After the aim has chosen the target of this tap.
    void HandleInput(InputHandler::InputArea area);
    // Starts a dash unless one is running.
    void DashTo(Unit* enemy, float stopDistance);

    float DashMinDistance() const { return _dashMinDistance; }
    void SetDashMinDistance(float distance) { _dashMinDistance = distance; }
    bool IsDashing() const { return _isDashing; }
    void SetIsDashing(bool dashing) { _isDashing = dashing; }
    Unit* LastTarget() const { return _lastTarget.Get(); }

    static void Describe(Platform::Fields<DashToEnemy>& f);
    static void Validate(DashToEnemy& c, Platform::LoadContext& ctx);

    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<UnitAim> _aim;
    Platform::Ref<MotionSolver> _motionSolver;
    float _dashSpeed = 1;
    float _dashMinDistance = 0;
    float _dashMaxDistance = 0;
    Platform::WiredEvent<bool> _onDashActiveChanged;

private:
    Platform::Routine DashRoutine(Platform::Ref<Unit> target, float stopDistance);
    void SetDashing(bool dashing);

    Platform::RoutineHandle _dashRoutine;
    Platform::Ref<Unit> _lastTarget;
    bool _isDashing = false;
};

} // namespace Brakka
