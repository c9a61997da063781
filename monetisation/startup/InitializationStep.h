#pragma once

#include "platform/core/Asset.h"

namespace Tovel::SdkInitialization {

// One step of the SDK start-up chain: a settings asset that does its work in Execute().
class InitializationStep : public Platform::Asset {
public:
    void ExecuteStep() { Execute(); }
    virtual void Execute() {}
};

} // namespace Tovel::SdkInitialization
