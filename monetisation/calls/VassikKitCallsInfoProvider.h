#pragma once

#include "platform/core/Asset.h"

namespace Tovel::VassikKitCalls {

// Tells the calls layer which level number the kit and analytics hear of.
class VassikKitCallsInfoProvider : public Platform::Asset {
public:
    virtual int GetCurrentLevelIndex() = 0;
};

} // namespace Tovel::VassikKitCalls
