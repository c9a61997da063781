/*
 * Registers two components by name and fills the level flow's two hooks, through which the flow
 * reaches the advert and analytics calls.
 */
#include "app/glue/GlueTypes.h"

#include "app/glue/CameraFollow.h"
#include "app/glue/ScreenFade.h"
#include "flow/seams/FlowCalls.h"
#include "monetisation/analytics/BrakkaAnalytics.h"
#include "monetisation/calls/Ads.h"
#include "platform/core/TypeRegistry.h"

namespace Brakka {

namespace {
// There is no default case: a FlowReport value not listed here is dropped without a word, so a new
// one needs its own case.
void Report(FlowReport report) {
    switch (report) {
    case FlowReport::LevelStarted:
        BrakkaAnalytics::LevelStarted();
        break;
    case FlowReport::LevelCompleted:
        BrakkaAnalytics::LevelCompleted();
        break;
    case FlowReport::LevelFailed:
        BrakkaAnalytics::LevelFailed();
        break;
    case FlowReport::BonusLevelStarted:
        BrakkaAnalytics::BonusLevelStarted();
        break;
    case FlowReport::BonusLevelCompleted:
        BrakkaAnalytics::BonusLevelCompleted();
        break;
    case FlowReport::BonusLevelFailed:
        BrakkaAnalytics::BonusLevelFailed();
        break;
    }
}
} // namespace

void RegisterGlueTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    registry.RegisterComponent<ScreenFade>("ScreenFade");
    registry.RegisterComponent<CameraFollow>("CameraFollow");
    // Both hooks are plain assignments: whatever was set before is replaced, and calling this
    // function again sets the same targets.
    FlowCalls::TryShowInterstitial = &Tovel::VassikKitCalls::Ads::TryShowInterstitial;
    FlowCalls::Report = &Report;
}

} // namespace Brakka
