/*
 * Loads the settings asset and the fake screen template on demand, keeps both in file-level
 * pointers and answers the static questions from them. Without the asset each question has a
 * fallback: no info provider, no fake adverts, and the prefix "level".
 */
#include "monetisation/calls/VassikKitCallsSettings.h"

#include "platform/core/Log.h"
#include "platform/core/StartupHooks.h"

namespace Tovel::VassikKitCalls {

namespace {
std::shared_ptr<VassikKitCallsSettings> s_asset;
std::shared_ptr<Platform::Template> _screenTemplate;
} // namespace

std::shared_ptr<VassikKitCallsSettings> VassikKitCallsSettings::GetAsset() {
    if (!s_asset) {
        s_asset = Platform::Resources::Load<VassikKitCallsSettings>(AssetName);
        if (!s_asset) Platform::Log::Error("Can't find VassikKitCallsSettings asset in Resources");
    }
    return s_asset;
}

std::shared_ptr<Platform::Template> VassikKitCallsSettings::GetFakeAdsScreenTemplate() {
    // A failed load leaves the pointer null, so the next call tries again; FakeAds logs the
    // failure.
    if (!_screenTemplate) _screenTemplate = Platform::Resources::LoadTemplate(FakeScreenAssetName);
    return _screenTemplate;
}

void VassikKitCallsSettings::ForgetCached() {
    // Only these references are dropped; whoever still holds a shared pointer keeps the old
    // object.
    s_asset.reset();
    _screenTemplate.reset();
}

std::shared_ptr<VassikKitCallsInfoProvider> VassikKitCallsSettings::InfoProvider() {
    auto asset = GetAsset();
    return asset ? asset->_infoProvider : nullptr;
}

bool VassikKitCallsSettings::FakeAdsCanBeShown() {
    auto asset = GetAsset();
    // A missing asset means false, although the field itself defaults to true.
    return asset && asset->_fakeAdsCanBeShown;
}

std::string VassikKitCallsSettings::GaLevelPrefix() {
    auto asset = GetAsset();
    return asset ? asset->_gaLevelPrefix : std::string("level");
}

bool VassikKitCallsSettings::UseFakeAds() {
    auto asset = GetAsset();
    return asset && asset->UseFakeAdsIn(Platform::Build::IsDevelopment());
}

} // namespace Tovel::VassikKitCalls
