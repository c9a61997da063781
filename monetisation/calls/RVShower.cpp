#include "monetisation/calls/RVShower.h"

#include "monetisation/calls/Ads.h"

namespace Tovel::VassikKitCalls {

void RVShower::ShowRV(std::string placement) {
    // The shower may be gone (its scene reloaded) by the time the video ends.
    Platform::Ref<RVShower> self(this);
    if (!Ads::TryShowRewarded(
            [self] {
                if (self) self->OnRvFinished();
            },
            placement)) {
        OnRvFinished();
    }
}

void RVShower::OnRvFinished() {
    if (Ads::IsRewardReceived()) {
        OnRVShowSuccessed.Invoke();
    } else {
        OnRVShowFailed.Invoke();
    }
}

} // namespace Tovel::VassikKitCalls
