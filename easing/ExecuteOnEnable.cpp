/*
 * Gathers the object's executables once in Awake and asks them to run from the two hooks that the
 * base class calls on enable and disable.
 */
#include "easing/ExecuteOnEnable.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void ExecuteOnEnable::Awake() {
    // Needs no check for itself, since this class is not an Executable.
    for (Executable* e : GetGameObject().GetComponents<Executable>())
        executables.emplace_back(e);
}

void ExecuteOnEnable::ExecuteEnable() {
    for (auto& e : executables) {
        if (e) e->TryExecute(true);
    }
}

void ExecuteOnEnable::ExecuteDisable() {
    for (auto& e : executables) {
        if (e) e->TryExecute(false);
    }
}

void ExecuteOnEnable::Describe(Platform::Fields<ExecuteOnEnable>& f) {
    f.Inherit<OnEnableAction>("OnEnableAction");
}

} // namespace Tovel::EasingUtils
