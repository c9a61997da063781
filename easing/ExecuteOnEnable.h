#pragma once

#include "easing/Executable.h"
#include "easing/OnEnableAction.h"

#include <vector>

namespace Tovel::EasingUtils {

// Runs every executable on its object straight when enabled and in reverse when disabled,
// through their filters.
class ExecuteOnEnable : public OnEnableAction {
public:
    void Awake() override;
    void ExecuteEnable() override;
    void ExecuteDisable() override;

    static void Describe(Platform::Fields<ExecuteOnEnable>& f);

protected:
    std::vector<Platform::Ref<Executable>> executables;
};

} // namespace Tovel::EasingUtils
