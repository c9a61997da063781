/*
 * Adds the kit's readiness and a level limit to the base check before showing an interstitial.
 */
#include "monetisation/ads/InterstitialContainer.h"

#include "platform/sdk/VassikKit.h"

namespace Tovel::AdsWrapping {

bool InterstitialContainer::CanShow() {
    if (!AdsContainer::CanShow()) return false;
    auto& interstitial = Platform::Sdk::VassikKit::Interstitial();
    if (!interstitial.IsReady()) return false;
    const auto level = Request ? Request->GetLevel() : std::nullopt;
    // With a lowest level of 5, level 4 is refused and 5 passes.
    return !level || *level >= interstitial.MinLevel();
}

// The request already carries the level.
void InterstitialContainer::Show() {
    Platform::Sdk::VassikKit::Interstitial().Show(Request, -1);
}

} // namespace Tovel::AdsWrapping
