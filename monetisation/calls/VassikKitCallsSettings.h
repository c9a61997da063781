#pragma once

#include "monetisation/calls/VassikKitCallsInfoProvider.h"
#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "platform/core/Resources.h"

#include <memory>
#include <string>

namespace Tovel::VassikKitCalls {

// Settings of the calls layer, from the settings asset "VassikKitCallsSettings".
class VassikKitCallsSettings : public Platform::Asset {
public:
    static constexpr const char* AssetName = "VassikKitCallsSettings";
    static constexpr const char* FakeScreenAssetName = "FakeAdsScreen";

    std::shared_ptr<VassikKitCallsInfoProvider> _infoProvider;
    bool _useFakeAds = true; // development builds only
    bool _fakeAdsCanBeShown = true;
    std::string _gaLevelPrefix = "level";

    // Loaded on first use and kept. Missing: logs an error and returns null; tries again next time.
    static std::shared_ptr<VassikKitCallsSettings> GetAsset();
    // The fake advert screen template, loaded on first use and kept.
    static std::shared_ptr<Platform::Template> GetFakeAdsScreenTemplate();
    // Forgets what was kept (a content reload).
    static void ForgetCached();

    static std::shared_ptr<VassikKitCallsInfoProvider> InfoProvider();
    static bool FakeAdsCanBeShown();
    static std::string GaLevelPrefix();
    // Fake adverts only where the build is a development build: a release build must never hand
    // out rewards without an advert.
    static bool UseFakeAds();
    bool UseFakeAdsIn(bool developmentBuild) const { return developmentBuild && _useFakeAds; }

    static void Describe(Platform::Fields<VassikKitCallsSettings>& f) {
        f.Add("_infoProvider", &VassikKitCallsSettings::_infoProvider)
            .Add("_useFakeAds", &VassikKitCallsSettings::_useFakeAds)
            .Add("_fakeAdsCanBeShown", &VassikKitCallsSettings::_fakeAdsCanBeShown)
            .Add("_gaLevelPrefix", &VassikKitCallsSettings::_gaLevelPrefix);
    }
};

} // namespace Tovel::VassikKitCalls
