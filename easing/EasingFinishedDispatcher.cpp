/*
 * Listens to the easings found on its own object at Awake and forwards each finish to one wired
 * event; easings added later are not heard.
 */
#include "easing/EasingFinishedDispatcher.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void EasingFinishedDispatcher::Awake() {
    for (EasingExecutable* e : GetGameObject().GetComponents<EasingExecutable>()) {
        executables.emplace_back(e);
        e->OnFinished.Subscribe(this, [this](EasingExecutable* finished) { Invoke(finished); });
    }
}

void EasingFinishedDispatcher::OnDestroy() {
    for (auto& e : executables) {
        // The subscriptions capture this and must end with it; a Ref that has become null is
        // skipped.
        if (e) e->OnFinished.Unsubscribe(this);
    }
}

void EasingFinishedDispatcher::Invoke(EasingExecutable* executable) {
    onEasingFinished.Invoke(executable);
}

void EasingFinishedDispatcher::Describe(Platform::Fields<EasingFinishedDispatcher>& f) {
    f.Add("onEasingFinished", &EasingFinishedDispatcher::onEasingFinished);
}

} // namespace Tovel::EasingUtils
