/*
 * Takes an attack request through PunchInput: CanHandleInput accepts or drops it, ChooseComboIndex
 * settles the animator's combo index, and the Punch trigger is fired at once or by a waiting
 * routine. The current action and its normalised time come from the AnimatorActionProcessor. Awake
 * must have counted the combos before a random one is picked.
 */
#include "combat/combos/ComboManager.h"

#include "combat/ContentChecks.h"
#include "combat/actions/AnimatorActionProcessor.h"
#include "combat/actions/AnimatorState.h"
#include "combat/actions/PunchAction.h"
#include "combat/combos/ComboSequenceHandler.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace Brakka {

namespace {
Platform::Animator* AnimatorOf(const AnimatorActionProcessor* processor) {
    if (!processor) return nullptr;
    // The fallback below serves calls made before the processor's OnEnable has filled in this
    // field.
    if (Platform::Animator* animator = processor->_animator.Get()) return animator;
    return processor->GetGameObject().GetComponent<Platform::Animator>();
}
} // namespace

void ComboManager::Validate(ComboManager& c, Platform::LoadContext& ctx) {
    ContentChecks::RequireSet(ctx, "_animActions", c._animActions);
    if (c._comboOverride < 0) return;
    // An override that names no combo would leave the fighter waiting for a punch that never comes.
    Platform::Animator* animator = AnimatorOf(c._animActions.Get());
    // Without an animator the count is 0, so an override from 0 up is rejected; with 4 combos, 0
    // to 3 pass.
    const int count = animator ? static_cast<int>(animator->GetBehaviours<AnimatorCombo>().size()) : 0;
    if (c._comboOverride >= count) {
        ContentChecks::FailField(ctx, "_comboOverride",
                                 std::to_string(c._comboOverride) + " names no combo (the animator has " +
                                     std::to_string(count) + ")");
    }
}

void ComboManager::Describe(Platform::Fields<ComboManager>& f) {
    f.Add("_comboOverride", &ComboManager::_comboOverride)
        .Add("_animActions", &ComboManager::_animActions)
        .Add("_comboSequenceHandler", &ComboManager::_comboSequenceHandler);
    f.Method("ForceSetComboIndex", &ComboManager::ForceSetComboIndex);
}

void ComboManager::Awake() {
    Platform::Animator* animator = AnimatorOf(_animActions.Get());
    _comboCount = animator ? static_cast<int>(animator->GetBehaviours<AnimatorCombo>().size()) : 0;
    _sharedComboCount = _comboCount;
}

bool ComboManager::CanHandleInput() const {
    const AnimatorActionProcessor* processor = _animActions.Get();
    if (!processor) return false;
    const auto* punch = dynamic_cast<const PunchAction*>(processor->CurrentAction());
    // The cast also gives null when there is no current action, so a fighter that is idle or
    // between actions takes input.
    if (!punch) return true;
    return punch->IsInputValid(processor->CurrentNormalizedTime()) && !punch->IsLastInCombo();
}

bool ComboManager::CanInterrupt() const {
    const AnimatorActionProcessor* processor = _animActions.Get();
    if (!processor) return false;
    const BaseAction* action = processor->CurrentAction();
    return !action || action->CanBeInterruptedNow(processor->CurrentNormalizedTime());
}

void ComboManager::PunchInput(InputHandler::InputArea input) {
    // Switched off while its fighter is dead.
    if (!IsEnabled() || !CanHandleInput()) return;
    _lastInput = input;
    // The index is settled before the trigger is set, so the animator already has it when the
    // punch starts.
    ChooseComboIndex();
    if (CanInterrupt()) {
        FirePunch();
    } else if (_waitAndPunchRoutine.IsDone()) {
        // At most one routine waits: further taps before the window opens may change the choice
        // but add no second punch.
        _waitAndPunchRoutine = StartRoutine(WaitAndPunch());
    }
}

void ComboManager::ChooseComboIndex() {
    const AnimatorActionProcessor* processor = _animActions.Get();
    int index = _comboOverride;
    if (index < 0) {
        // Inside a combo the animator picks the next move itself.
        if (dynamic_cast<const PunchAction*>(processor->CurrentAction())) return;
        ComboSequenceHandler* handler = _comboSequenceHandler.Get();
        index = handler ? handler->GetCombo() : RandomCombo();
    }
    _currentComboIndex = index;
    if (Platform::Animator* animator = AnimatorOf(processor))
        animator->SetInteger(ComboIndexParameter, index);
}

int ComboManager::RandomCombo() const {
    // Never the previous combo again while there are at least two.
    const int half = _comboCount / 2;
    // With 5 combos half is 2: after combo 1 the pick is from 2 to 4, after combo 3 from 0 to 2.
    // The upper bound is excluded.
    if (_currentComboIndex < half) return Platform::Random::Range(_currentComboIndex + 1, _comboCount);
    return Platform::Random::Range(0, _currentComboIndex);
}

void ComboManager::FirePunch() {
    if (Platform::Animator* animator = AnimatorOf(_animActions.Get())) animator->SetTrigger(Punch);
}

Platform::Routine ComboManager::WaitAndPunch() {
    // With a window of 0.1 to 1, a tap at 0.05 waits until the time passes 0.1; the current action
    // being cleared also ends the wait.
    co_await Platform::Wait::Until([this] { return CanInterrupt(); });
    FirePunch();
    // An empty handle counts as done, which lets the next early tap start a new wait.
    _waitAndPunchRoutine = {};
}

} // namespace Brakka
