/*
 * Ties an object's active state to the easing on that same object. Awake finds the easing and
 * subscribes to its events, Starting and Finished switch the object, and OnDestroy removes both
 * subscriptions.
 */
#include "easing/EnableObjectByEasing.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void EnableObjectByEasing::Awake() {
    EasingExecutable* found = GetGameObject().GetComponentInChildren<EasingExecutable>(true);
    // A child's easing would show and hide this object for someone else's run.
    if (!found || &found->GetGameObject() != &GetGameObject()) return;
    easing = found;
    found->OnBeforeStart.Subscribe(this,
                                   [this](EasingExecutable* e, bool straight) { Starting(e, straight); });
    found->OnDirectionFinished.Subscribe(
        this, [this](EasingExecutable* e, bool straight) { Finished(e, straight); });
}

void EnableObjectByEasing::OnDestroy() {
    // Unset when Awake found no easing or turned down a child's, in which case nothing was
    // subscribed.
    if (!easing) return;
    easing->OnBeforeStart.Unsubscribe(this);
    easing->OnDirectionFinished.Unsubscribe(this);
}

void EnableObjectByEasing::Starting(EasingExecutable*, bool straight) {
    if (straight) GetGameObject().SetActive(true);
}

void EnableObjectByEasing::Finished(EasingExecutable*, bool straight) {
    if (!straight) GetGameObject().SetActive(false);
}

} // namespace Tovel::EasingUtils
