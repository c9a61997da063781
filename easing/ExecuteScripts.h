#pragma once

#include "easing/Executable.h"

#include <vector>

namespace Tovel::EasingUtils {

// A list of executables a UI event or a wired event runs together, unfiltered.
class ExecuteScripts : public Platform::Component {
public:
    std::vector<Platform::Ref<Executable>> executables;

    void Execute(bool straight);

    static void Describe(Platform::Fields<ExecuteScripts>& f);
};

} // namespace Tovel::EasingUtils
