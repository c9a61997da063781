/*
 * Declares the component that repeats a combo, with its wired fighter parts and the private state
 * of its coroutine. StartCombo may be called while the object is inactive, since the request waits
 * for OnEnable.
 */
#pragma once

#include "combat/combos/ComboManager.h"
#include "combat/damage/AnimationDamage.h"
#include "fighters/Unit.h"
#include "fighters/UnitAim.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

namespace Brakka {

// Plays one combo over and over against a dummy target, as the combo previews show it.
class ComboSequencePlayer : public Platform::Component {
public:
    static constexpr const char* IdleState = "IDLE";

    void StartCombo(int index);
    void StopCombo();
    bool IsPlaying() const { return _isPlaying; }

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Platform::Fields<ComboSequencePlayer>& f);

    // Seconds between a punch input and the next reach check, so 0.5 allows about two inputs a
    // second at most.
    float _delay = 0.5f;
    Platform::Ref<ComboManager> _comboManager;
    Platform::Ref<AnimationDamage> _animationDamage;
    Platform::Ref<UnitAim> _aim;
    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Unit> _targetEnemy;
    // Greatest straight-line distance to the target at which a punch is thrown, the limit itself
    // included.
    float _punchDistance = 1;

private:
    Platform::Routine PunchRoutine();
    bool TargetInReach() const;

    Platform::RoutineHandle _punchRoutine;
    bool _isPlaying = false;
};

} // namespace Brakka
