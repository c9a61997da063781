#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"

#include <memory>

namespace Tovel::AdsWrapping {

// Switches of the advert wrapper, from the settings asset "AdsWrapperSettings". Without the
// asset the class constants apply.
class AdsWrapperSettings : public Platform::Asset {
public:
    static constexpr const char* AssetName = "AdsWrapperSettings";
    static constexpr bool c_PauseOnAdsShow = true;
    static constexpr bool c_EmulateNoInternet = false;
    static constexpr bool c_interstitialEnabled = true;
    static constexpr bool c_rvEnabled = true;
    static constexpr bool c_bannerEnabled = true;

    bool _pauseOnAdsShow = c_PauseOnAdsShow;
    bool _emulateNoInternet = c_EmulateNoInternet; // only the banner path reads it
    bool _interstitialEnabled = c_interstitialEnabled;
    bool _rvEnabled = c_rvEnabled;
    bool _bannerEnabled = c_bannerEnabled;

    static bool PauseOnAdsShow();
    static bool EmulateNoInternet();
    static bool InterstitialEnabled();
    static bool RVEnabled();
    static bool BannerEnabled();

    // Loaded on first use and kept; while it is missing every call looks for it again.
    static std::shared_ptr<AdsWrapperSettings> GetAsset();
    // Forgets the kept asset (a content reload).
    static void ForgetAsset();

    static void Describe(Platform::Fields<AdsWrapperSettings>& f) {
        f.Add("_pauseOnAdsShow", &AdsWrapperSettings::_pauseOnAdsShow)
            .Add("_emulateNoInternet", &AdsWrapperSettings::_emulateNoInternet)
            .Add("_interstitialEnabled", &AdsWrapperSettings::_interstitialEnabled)
            .Add("_rvEnabled", &AdsWrapperSettings::_rvEnabled)
            .Add("_bannerEnabled", &AdsWrapperSettings::_bannerEnabled);
    }
};

} // namespace Tovel::AdsWrapping
