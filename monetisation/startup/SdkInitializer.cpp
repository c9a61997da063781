/*
 * Executes the steps in list order; the flag is set after the loop, so an exception leaves it
 * false.
 */
#include "monetisation/startup/SdkInitializer.h"

namespace Tovel::SdkInitialization {

void SdkInitializer::Initialize() {
    if (IsInitialized) return;
    for (const auto& step : steps) {
        if (step) step->ExecuteStep();
    }
    IsInitialized = true;
}

} // namespace Tovel::SdkInitialization
