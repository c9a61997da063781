/*
 * Sends level events to the kit and the analytics SDK. Normal levels are forwarded to the shared
 * analytics calls, while the three bonus events go through SendBonus, which differs only in event
 * name and status.
 */
#include "monetisation/analytics/BrakkaAnalytics.h"
#include "platform/core/Saturating.h"

#include "monetisation/analytics/LevelProgress.h"
#include "monetisation/calls/Ads.h"
#include "monetisation/calls/VassikKitAnalyticsCalls.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/VassikKit.h"

namespace Brakka {

using Platform::Sdk::AnalyticsSdk;
using Platform::Sdk::ProgressionStatus;
using Platform::Sdk::VassikKit;
using Tovel::VassikKitCalls::VassikKitAnalyticsCalls;

namespace {
void SendBonus(const char* kitEvent, ProgressionStatus status) {
    // Read once, so that both reports carry the same number even if the counter changes between
    // them.
    const int level = BrakkaAnalytics::GetCurrentBonusLevel();
    VassikKit::LogCustomEvent(kitEvent, "level", level);
    AnalyticsSdk::AddProgressionEvent(status, "bonusLevel" + VassikKitAnalyticsCalls::FormatD3(level));
}
} // namespace

int BrakkaAnalytics::GetCurrentBonusLevel() {
    // With 0 bonus levels passed the current one is 1, with 4 it is 5. A plain + 1 on the largest
    // int would be undefined behaviour.
    return Platform::SaturatingAdd(LevelProgress::Read().BonusLevelsPassed, 1);
}

void BrakkaAnalytics::LevelStarted() {
    Tovel::VassikKitCalls::Analytics::LevelStarted();
}
void BrakkaAnalytics::LevelCompleted() {
    Tovel::VassikKitCalls::Analytics::LevelComplete();
}
void BrakkaAnalytics::LevelFailed() {
    Tovel::VassikKitCalls::Analytics::LevelFailed();
}

void BrakkaAnalytics::BonusLevelStarted() {
    SendBonus("BonusLevelStarted", ProgressionStatus::Start);
}
void BrakkaAnalytics::BonusLevelCompleted() {
    SendBonus("BonusLevelComplete", ProgressionStatus::Complete);
}
void BrakkaAnalytics::BonusLevelFailed() {
    SendBonus("BonusLevelFailed", ProgressionStatus::Fail);
}

} // namespace Brakka
