/*
 * Entering the state looks up the activator, then either asks for the item at once or arms a timer
 * that the updates check; leaving the state may hide the item.
 */
#include "combat/items/ActivateItem.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace Brakka {

void ActivateItem::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) {
    _activator = animator.GetGameObject().GetComponentInChildren<SpecialItemsActivator>(true);
    _timerEnabled = _delay > 0;
    if (!_timerEnabled) Activate();
}

void ActivateItem::OnStateUpdate(Platform::Animator&, const Platform::AnimatorStateInfo& state, int) {
    // With _delay 0.3, the first update at or past 0.3 activates the item; clearing the flag
    // afterwards keeps later updates from asking again.
    if (!_timerEnabled || state.normalizedTime < _delay) return;
    Activate();
    _timerEnabled = false;
}

void ActivateItem::OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo&, int) {
    if (!_deactivateOnExit) return;
    if (SpecialItemsActivator* activator = _activator.Get()) activator->DeactivateItem(_itemIndex);
}

void ActivateItem::Activate() {
    if (SpecialItemsActivator* activator = _activator.Get()) activator->ActivateItem(_itemIndex);
}

} // namespace Brakka
