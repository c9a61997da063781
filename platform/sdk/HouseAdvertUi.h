#pragma once

#include "platform/sdk/HouseAdvertPage.h"

#include <memory>

namespace Platform::Sdk {

// Draws the house advert page and the banner with the UI toolkit: an overlay canvas above every
// other, made on first use and kept across scene loads. Its full-screen page takes every press,
// so the game under it hears none while an advert is up.
class HouseAdvertUi {
public:
    // A painter for HouseAdvertPage that draws with this UI.
    static HouseAdvertPage::Painter MakePainter();
    static constexpr int SortingOrder = 30000;
    static constexpr const char* ObjectName = "HouseAdvertCanvas";
};

} // namespace Platform::Sdk
