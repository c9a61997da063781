/*
 * Reads PassThrough afresh on each call and adds one, so 0 is reported as 1.
 */
#include "monetisation/analytics/BrakkaInfoProvider.h"
#include "platform/core/Saturating.h"

#include "monetisation/analytics/LevelProgress.h"

namespace Brakka {

int BrakkaInfoProvider::GetCurrentLevelIndex() {
    return Platform::SaturatingAdd(LevelProgress::Read().PassThrough, 1);
}

} // namespace Brakka
