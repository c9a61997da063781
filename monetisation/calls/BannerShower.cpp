/*
 * Passes the component's banner request on to the shared advert calls.
 */
#include "monetisation/calls/BannerShower.h"

#include "monetisation/calls/Ads.h"

namespace Tovel::VassikKitCalls {

void BannerShower::ShowBanner() {
    Ads::ShowBanner();
}

} // namespace Tovel::VassikKitCalls
