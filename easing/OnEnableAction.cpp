/*
 * Turns the enable and disable callbacks into the ExecuteEnable and ExecuteDisable hooks, both by
 * way of ExecuteAction, which filters them by the start and run-once flags.
 */
#include "easing/OnEnableAction.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void OnEnableAction::Start() {
    started = true;
}

void OnEnableAction::OnEnable() {
    if (GetGameObject().IsActiveInHierarchy()) ExecuteAction();
}

void OnEnableAction::OnDisable() {
    if (GetGameObject().IsActiveInHierarchy()) ExecuteAction();
}

void OnEnableAction::ExecuteAction() {
    // An enable refused here is dropped, not postponed: Start sets the flag but does not run the
    // action.
    if (!executeBeforeStart && !started) return;
    // The direction comes from the component's current state, so OnDisable relies on IsEnabled
    // already being false when it is called.
    if (IsEnabled()) {
        if (runOnce && alreadyDoneEnable) return;
        ExecuteEnable();
        // Recorded even while runOnce is off, so turning it on later counts the runs already made.
        alreadyDoneEnable = true;
    } else {
        if (runOnce && alreadyDoneDisable) return;
        ExecuteDisable();
        alreadyDoneDisable = true;
    }
}

void OnEnableAction::ExecuteEnable() {}
void OnEnableAction::ExecuteDisable() {}

void OnEnableAction::Describe(Platform::Fields<OnEnableAction>& f) {
    f.Add("runOnce", &OnEnableAction::runOnce);
    f.Add("executeBeforeStart", &OnEnableAction::executeBeforeStart);
}

} // namespace Tovel::EasingUtils
