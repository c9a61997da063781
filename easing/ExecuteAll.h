#pragma once

#include "easing/Executable.h"

#include <vector>

namespace Tovel::EasingUtils {

// Runs every other executable on its object in the same direction, unfiltered.
class ExecuteAll : public Executable {
public:
    void Awake() override;
    void Execute(bool straight) override;

    static void Describe(Platform::Fields<ExecuteAll>& f);

protected:
    std::vector<Platform::Ref<Executable>> executables;
};

} // namespace Tovel::EasingUtils
