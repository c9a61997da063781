#include "monetisation/analytics/BrakkaInfoProvider.h"

#include "monetisation/analytics/LevelProgress.h"

namespace Brakka {

int BrakkaInfoProvider::GetCurrentLevelIndex() {
    return LevelProgress::Read().PassThrough + 1;
}

} // namespace Brakka
