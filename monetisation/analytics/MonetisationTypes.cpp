/*
 * Registers the settings assets, the advert components and the start-up types with the global type
 * registry, and adds the hooks that set adverts and analytics going. The two functions are
 * separate, and the second is only a list of hooks: each lambda looks up what it needs when it
 * runs, not when it is added.
 */
#include "monetisation/analytics/MonetisationTypes.h"

#include "monetisation/ads/AdsWrapperSettings.h"
#include "monetisation/analytics/BrakkaInfoProvider.h"
#include "monetisation/calls/Ads.h"
#include "monetisation/calls/BannerShower.h"
#include "monetisation/calls/FakeAdsScreen.h"
#include "monetisation/calls/RVShower.h"
#include "monetisation/calls/VassikKitCallsSettings.h"
#include "monetisation/startup/StartupTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/TypeRegistry.h"
#include "platform/sdk/SdkRuntime.h"

namespace Brakka {

void RegisterMonetisationTypes() {
    auto& registry = Platform::TypeRegistry::Global();
    Platform::Sdk::RegisterSdkTypes();
    registry.RegisterAsset<Tovel::AdsWrapping::AdsWrapperSettings>("AdsWrapperSettings");
    registry.RegisterAsset<Tovel::VassikKitCalls::VassikKitCallsSettings>("VassikKitCallsSettings");
    registry.RegisterAsset<BrakkaInfoProvider>("BrakkaInfoProvider");
    registry.RegisterComponent<Tovel::VassikKitCalls::FakeAdsScreen>("FakeAdsScreen");
    registry.RegisterComponent<Tovel::VassikKitCalls::RVShower>("RVShower");
    registry.RegisterComponent<Tovel::VassikKitCalls::BannerShower>("BannerShower");
    Tovel::SdkInitialization::RegisterStartupTypes();
}

void AddMonetisationStartupHooks() {
    // The kit initialises itself when the application starts; the other hooks only subscribe.
    Platform::StartupHooks::Add([] { Platform::Sdk::SdkRuntime::Start(Platform::Engine::Current()); });
    // Ends in the advert wrapper's wait for a ready banner, by way of Ads::ShowBanner.
    Platform::StartupHooks::Add([] { Tovel::VassikKitCalls::Ads::OnInitialize(); });
    // Until this hook has run, the level texts carry the default prefix "level".
    Platform::StartupHooks::Add([] { Tovel::VassikKitCalls::Analytics::InitializeGaLevelPrefix(); });
    Tovel::SdkInitialization::AddStartupHook();
}

} // namespace Brakka
