#pragma once

#include "platform/core/MathTypes.h"
#include "platform/sdk/AdvertShowing.h"

#include <functional>
#include <string>

namespace Platform::Sdk {

// A rectangle in screen pixels, origin bottom-left.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Everything the house advert page shows this frame, for whatever paints it.
struct HouseAdvertPicture {
    bool pageOpen = false;
    AdFormat format = AdFormat::Interstitial;
    std::string title;
    std::string countdown; // "Close in 3", "Reward in 7", "Reward earned"
    bool closeVisible = false;
    float pulse = 0; // 0..1, the page's gentle animation
    PixelRect page, closeButton, playButton;
    bool bannerVisible = false;
    PixelRect banner; // a strip along the bottom of the screen
};

// The stand-in network's own advert page on a desktop: it covers the screen, counts down, and
// takes presses on its close button (or Escape) and on its play button (a click on the advert).
// It only decides what is shown; a painter draws the picture with the UI of the program.
class HouseAdvertPage : public AdvertPageView {
public:
    using Painter = std::function<void(const HouseAdvertPicture&)>;

    void SetPainter(Painter painter) { _painter = std::move(painter); }
    const HouseAdvertPicture& Picture() const { return _picture; }

    void Open(AdvertShowing& showing) override;
    void Refresh(AdvertShowing& showing) override;
    void Close() override;
    void SetBannerVisible(bool visible) override;

private:
    void Layout();
    void HandleInput(AdvertShowing& showing);
    void Paint();

    HouseAdvertPicture _picture;
    Painter _painter;
    bool _closePressed = false;
    bool _playPressed = false;
};

} // namespace Platform::Sdk
