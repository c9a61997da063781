#pragma once

#include "monetisation/startup/InitializationStep.h"
#include "platform/core/Fields.h"

#include <memory>
#include <vector>

namespace Tovel::SdkInitialization {

// The start-up chain: the steps, in the order designers listed them, run once per application run.
class SdkInitializer : public Platform::Asset {
public:
    std::vector<std::shared_ptr<InitializationStep>> steps;
    bool IsInitialized = false;

    // Runs every step in order, skipping empty entries; a second call does nothing.
    void Initialize();

    static void Describe(Platform::Fields<SdkInitializer>& f) { f.Add("steps", &SdkInitializer::steps); }
};

} // namespace Tovel::SdkInitialization
