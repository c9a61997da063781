#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/WiredEvent.h"

#include <string>

namespace Tovel::VassikKitCalls {

// The one route by which the game asks for a rewarded video: scene buttons call ShowRV with a
// placement; the two events tell whether the reward was granted.
class RVShower : public Platform::Component {
public:
    Platform::WiredEvent<> OnRVShowSuccessed;
    Platform::WiredEvent<> OnRVShowFailed;

    void ShowRV(std::string placement);
    void OnRvFinished();

    static void Describe(Platform::Fields<RVShower>& f) {
        f.Add("OnRVShowSuccessed", &RVShower::OnRVShowSuccessed)
            .Add("OnRVShowFailed", &RVShower::OnRVShowFailed);
        f.Method("ShowRV", &RVShower::ShowRV).Method("OnRvFinished", &RVShower::OnRvFinished);
    }
};

} // namespace Tovel::VassikKitCalls
