/*
 * Passes the direction to the listed executables in list order, skipping empty entries and calling
 * Execute directly rather than TryExecute.
 */
#include "easing/ExecuteScripts.h"

namespace Tovel::EasingUtils {

void ExecuteScripts::Execute(bool straight) {
    for (auto& e : executables) {
        if (e) e->Execute(straight);
    }
}

void ExecuteScripts::Describe(Platform::Fields<ExecuteScripts>& f) {
    f.Add("executables", &ExecuteScripts::executables);
    f.Method("Execute", &ExecuteScripts::Execute);
}

} // namespace Tovel::EasingUtils
