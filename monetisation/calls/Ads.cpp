/*
 * Routes the game's advert requests to the fake screen or to the real advert calls, and adds the
 * current level number to real requests and to level events. The choice between fake and real is
 * made afresh from the settings on each call.
 */
#include "monetisation/calls/Ads.h"

#include "monetisation/calls/FakeAds.h"
#include "monetisation/calls/VassikKitAdsCalls.h"
#include "monetisation/calls/VassikKitAnalyticsCalls.h"
#include "monetisation/calls/VassikKitCallsSettings.h"
#include "platform/core/Log.h"

namespace Tovel::VassikKitCalls {

bool Ads::ShouldUseFakeAds() {
    return VassikKitCallsSettings::UseFakeAds();
}

bool Ads::IsRewardReceived() {
    // The answer comes from the path in use now, which need not be the one that took the last
    // request.
    return ShouldUseFakeAds() ? FakeAds::FakeRewardReceived : VassikKitAdsCalls::IsRewardReceived();
}

bool Ads::TryShowInterstitial(std::function<void()> onFinished, const std::string& placement) {
    // The fake path gets neither level nor placement, as it reports nothing.
    if (ShouldUseFakeAds()) return FakeAds::TryShowFakeInterstitial(std::move(onFinished));
    return VassikKitAdsCalls::TryShowInterstitial(std::move(onFinished), GetCurrentlevel(), placement);
}

bool Ads::TryShowRewarded(std::function<void()> onFinished, const std::string& placement) {
    if (ShouldUseFakeAds()) return FakeAds::TryShowFakeRV(std::move(onFinished));
    return VassikKitAdsCalls::TryShowRewarded(std::move(onFinished), GetCurrentlevel(), placement);
}

void Ads::ShowBanner() {
    VassikKitAdsCalls::ShowBanner();
}

int Ads::GetCurrentlevel() {
    auto provider = VassikKitCallsSettings::InfoProvider();
    if (!provider) {
        // Without a provider the kit still hears of a level; the first one is the honest guess.
        Platform::Log::Error("VassikKitCallsSettings has no info provider");
        return 1;
    }
    return provider->GetCurrentLevelIndex();
}

void Ads::OnInitialize() {
    ShowBanner();
}

void Analytics::InitializeGaLevelPrefix() {
    // The prefix is copied once, so a settings asset loaded later has no effect until this runs
    // again.
    VassikKitAnalyticsCalls::GaPrefixOverride = VassikKitCallsSettings::GaLevelPrefix();
    // From here on the copied text is used, even if it is empty.
    VassikKitAnalyticsCalls::OverrideGaPrefix = true;
}

void Analytics::LevelStarted() {
    VassikKitAnalyticsCalls::LevelStarted(Ads::GetCurrentlevel());
}
void Analytics::LevelComplete() {
    VassikKitAnalyticsCalls::LevelComplete(Ads::GetCurrentlevel());
}
void Analytics::LevelFailed() {
    VassikKitAnalyticsCalls::LevelFailed(Ads::GetCurrentlevel());
}

} // namespace Tovel::VassikKitCalls
