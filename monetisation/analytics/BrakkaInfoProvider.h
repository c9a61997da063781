#pragma once

#include "monetisation/calls/VassikKitCallsInfoProvider.h"

namespace Brakka {

// The level number the kit and analytics hear of: the 1-based count of normal levels reached.
class BrakkaInfoProvider : public Tovel::VassikKitCalls::VassikKitCallsInfoProvider {
public:
    int GetCurrentLevelIndex() override;
};

} // namespace Brakka
