/*
 * Answers each switch from one settings asset that is loaded by name and shared through a static
 * pointer, or from the class constant when the load gives nothing.
 */
#include "monetisation/ads/AdsWrapperSettings.h"

#include "platform/core/Resources.h"

namespace Tovel::AdsWrapping {

namespace {
// Returns a reference so that GetAsset and ForgetAsset change the same pointer, which is
// constructed on the first call.
std::shared_ptr<AdsWrapperSettings>& Cached() {
    static std::shared_ptr<AdsWrapperSettings> asset;
    return asset;
}
} // namespace

std::shared_ptr<AdsWrapperSettings> AdsWrapperSettings::GetAsset() {
    if (!Cached()) Cached() = Platform::Resources::Load<AdsWrapperSettings>(AssetName);
    return Cached();
}

void AdsWrapperSettings::ForgetAsset() {
    // Releases only the kept pointer; a caller still holding the asset keeps the old one alive.
    Cached().reset();
}

bool AdsWrapperSettings::PauseOnAdsShow() {
    auto asset = GetAsset();
    return asset ? asset->_pauseOnAdsShow : c_PauseOnAdsShow;
}
bool AdsWrapperSettings::EmulateNoInternet() {
    auto asset = GetAsset();
    return asset ? asset->_emulateNoInternet : c_EmulateNoInternet;
}
bool AdsWrapperSettings::InterstitialEnabled() {
    auto asset = GetAsset();
    return asset ? asset->_interstitialEnabled : c_interstitialEnabled;
}
bool AdsWrapperSettings::RVEnabled() {
    auto asset = GetAsset();
    return asset ? asset->_rvEnabled : c_rvEnabled;
}
bool AdsWrapperSettings::BannerEnabled() {
    auto asset = GetAsset();
    return asset ? asset->_bannerEnabled : c_bannerEnabled;
}

} // namespace Tovel::AdsWrapping
