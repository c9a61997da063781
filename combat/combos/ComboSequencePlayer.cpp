/*
 * Throws the punches of one chosen combo at a fixed target for as long as playing is on.
 * StartCombo selects the combo and launches a coroutine; each pass of it waits for the target to
 * be in reach, aims, registers the target's health system for damage, sends a punch input and then
 * pauses. _isPlaying holds the request to play, and _punchRoutine is the coroutine serving it.
 */
#include "combat/combos/ComboSequencePlayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Brakka {

void ComboSequencePlayer::Describe(Platform::Fields<ComboSequencePlayer>& f) {
    f.Add("_delay", &ComboSequencePlayer::_delay)
        .Add("_comboManager", &ComboSequencePlayer::_comboManager)
        .Add("_animationDamage", &ComboSequencePlayer::_animationDamage)
        .Add("_aim", &ComboSequencePlayer::_aim)
        .Add("_animator", &ComboSequencePlayer::_animator)
        .Add("_targetEnemy", &ComboSequencePlayer::_targetEnemy)
        .Add("_punchDistance", &ComboSequencePlayer::_punchDistance);
    f.Method("StartCombo", &ComboSequencePlayer::StartCombo)
        .Method("StopCombo", &ComboSequencePlayer::StopCombo);
}

void ComboSequencePlayer::StartCombo(int index) {
    StopCombo();
    if (ComboManager* combos = _comboManager.Get()) combos->ForceSetComboIndex(index);
    _isPlaying = true;
    // On an inactive object only the request is kept; OnEnable starts the routine later.
    if (GetGameObject().IsActiveInHierarchy()) _punchRoutine = StartRoutine(PunchRoutine());
}

void ComboSequencePlayer::StopCombo() {
    _isPlaying = false;
    StopRoutine(_punchRoutine);
    _punchRoutine = {};
    Platform::Animator* animator = _animator.Get();
    if (animator && GetGameObject().IsActiveInHierarchy()) animator->Play(IdleState, 0);
}

void ComboSequencePlayer::OnEnable() {
    // Disabling clears _isPlaying through StopCombo, so this picks up a StartCombo made while the
    // object was inactive, not a combo that disabling cut short.
    if (_isPlaying && _punchRoutine.IsDone()) _punchRoutine = StartRoutine(PunchRoutine());
}

void ComboSequencePlayer::OnDisable() {
    StopCombo();
}

bool ComboSequencePlayer::TargetInReach() const {
    const Unit* target = _targetEnemy.Get();
    if (!target) return false;
    return glm::length(target->GetTransform().GetPosition() - GetTransform().GetPosition()) <= _punchDistance;
}

Platform::Routine ComboSequencePlayer::PunchRoutine() {
    while (_isPlaying) {
        co_await Platform::Wait::Until([this] { return TargetInReach(); });
        Unit* target = _targetEnemy.Get();
        if (UnitAim* aim = _aim.Get()) aim->SetTarget(target);
        if (AnimationDamage* damage = _animationDamage.Get(); damage && target) {
            // Puts the target in the hit set without a trigger contact. Repeating it each pass is
            // harmless, because a system already in the set is not added twice.
            damage->AddTargetHealthSystem(target->HealthSystem());
        }
        if (ComboManager* combos = _comboManager.Get()) combos->PunchInput(InputHandler::InputArea::Right);
        co_await Platform::Wait::Seconds(_delay);
    }
}

} // namespace Brakka
