#pragma once

#include "monetisation/ads/AdsContainer.h"

namespace Tovel::AdsWrapping {

class InterstitialContainer : public AdsContainer {
public:
    // Also needs the kit's interstitial ready, and the request's level at least the kit's
    // lowest interstitial level (a request without a level needs readiness only).
    bool CanShow() override;
    void Show() override;

private:
    friend class AdsContainer;
    InterstitialContainer() = default;
};

} // namespace Tovel::AdsWrapping
