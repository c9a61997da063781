#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace Tovel::VassikKitCalls {

// Shows the banner when it starts, and whenever ShowBanner is called from scene data.
class BannerShower : public Platform::Component {
public:
    void Start() override { ShowBanner(); }
    void ShowBanner();

    static void Describe(Platform::Fields<BannerShower>& f) {
        f.Method("ShowBanner", &BannerShower::ShowBanner);
    }
};

} // namespace Tovel::VassikKitCalls
