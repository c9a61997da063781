/*
 * Forwards Execute to the executables that Awake found on the same object, so ones added later are
 * not reached.
 */
#include "easing/ExecuteAll.h"

#include "platform/core/GameObject.h"

namespace Tovel::EasingUtils {

void ExecuteAll::Awake() {
    for (Executable* e : GetGameObject().GetComponents<Executable>()) {
        // Leaving itself out keeps Execute from calling itself without end.
        if (e != this) executables.emplace_back(e);
    }
}

void ExecuteAll::Execute(bool straight) {
    for (auto& e : executables) {
        if (e) e->Execute(straight);
    }
}

void ExecuteAll::Describe(Platform::Fields<ExecuteAll>& f) {
    f.Inherit<Executable>("Executable");
}

} // namespace Tovel::EasingUtils
